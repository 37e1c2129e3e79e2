#include "IniSettingsStore.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(QString folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                : std::move(folder)) {}

QString IniSettingsStore::FilePath(const QString& application) const {
    return QDir(m_folder).filePath(application + '/' + application + ".ini");
}

bool IniSettingsStore::FileUsable(const QString& application) const {
    return KindOfFile(FilePath(application)) != FileKind::Other;
}

void IniSettingsStore::Save(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
    if (!FileUsable(application))
        return;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
}

QString IniSettingsStore::Get(const QString& application, const QString& section, const QString& key,
                              const QString& defaultValue) const {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return defaultValue;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key, defaultValue).toString();
}

SettingPairs IniSettingsStore::GetAll(const QString& application, const QString& section) const {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return {};
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    SettingPairs pairs;
    for (const QString& key : settings.childKeys())
        pairs.append({key, settings.value(key).toString()});
    return pairs;
}

bool IniSettingsStore::DeleteKey(const QString& application, const QString& section, const QString& key) {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return false;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    if (!settings.contains(key))
        return false;
    settings.remove(key);
    return true;
}

bool IniSettingsStore::DeleteSection(const QString& application, const QString& section) {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return false;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    if (!settings.childGroups().contains(section))
        return false;
    settings.remove(section);
    return true;
}

bool IniSettingsStore::DeleteAll(const QString& application) {
    // A file that earlier deletes left without a key held nothing: it goes all the same.
    const bool keyless = KindOfFile(FilePath(application)) == FileKind::Regular &&
                         QSettings(FilePath(application), QSettings::IniFormat).allKeys().isEmpty();
    QFile file(FilePath(application));
    return file.exists() && file.remove() && !keyless;
}
