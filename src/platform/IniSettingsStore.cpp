#include "IniSettingsStore.h"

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

void IniSettingsStore::Save(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
}

QString IniSettingsStore::Get(const QString& application, const QString& section, const QString& key,
                              const QString& defaultValue) const {
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key, defaultValue).toString();
}

SettingPairs IniSettingsStore::GetAll(const QString& application, const QString& section) const {
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    SettingPairs pairs;
    for (const QString& key : settings.childKeys())
        pairs.append({key, settings.value(key).toString()});
    return pairs;
}

bool IniSettingsStore::DeleteKey(const QString& application, const QString& section, const QString& key) {
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    if (!settings.contains(key))
        return false;
    settings.remove(key);
    return true;
}

bool IniSettingsStore::DeleteSection(const QString& application, const QString& section) {
    QSettings settings(FilePath(application), QSettings::IniFormat);
    if (!settings.childGroups().contains(section))
        return false;
    settings.remove(section);
    return true;
}

bool IniSettingsStore::DeleteAll(const QString& application) {
    QFile file(FilePath(application));
    return file.exists() && file.remove();
}
