/*
 * Maps each call to a short-lived QSettings on the application's INI file, after checking the
 * file's kind with KindOfFile. Section and key names are escaped on the way in and keys unescaped
 * in GetAll, so callers see their own text.
 */
#include "IniSettingsStore.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
// QSettings reads a "/" in a key or section as a subsection: it is kept as "%2F" (and "%" as
// "%25"), so that any text is one key of its own section.
QString Escaped(QString name) {
    // '%' is replaced first, so the '%' that "%2F" brings is not escaped again: "a/b%" becomes
    // "a%2Fb%25".
    return name.replace('%', QLatin1String("%25")).replace('/', QLatin1String("%2F"));
}

QString Unescaped(const QString& name) {
    // Scans left to right and skips the two characters after each code it decodes, so "%252F" (the
    // escape of "%2F") gives back "%2F", not "/".
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QStringView code = QStringView(name).mid(i, 3);
        if (code == QLatin1String("%25") || code == QLatin1String("%2F")) {
            text += code == QLatin1String("%25") ? '%' : '/';
            i += 2;
        } else {
            text += name[i];
        }
    }
    return text;
}
} // namespace

IniSettingsStore::IniSettingsStore(QString folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                : std::move(folder)) {}

QString IniSettingsStore::FilePath(const QString& application) const {
    // With application "Foo" the file is <folder>/Foo/Foo.ini.
    return QDir(m_folder).filePath(application + '/' + application + ".ini");
}

bool IniSettingsStore::FileUsable(const QString& application) const {
    return KindOfFile(FilePath(application)) != FileKind::Other;
}

void IniSettingsStore::Save(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
    // A missing file passes this check, so a save may create the file; only an existing
    // non-regular file is skipped.
    if (!FileUsable(application))
        return;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(Escaped(section));
    settings.setValue(Escaped(key), value);
}

QString IniSettingsStore::Get(const QString& application, const QString& section, const QString& key,
                              const QString& defaultValue) const {
    // A missing file also gives the default, and nothing is created.
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return defaultValue;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(Escaped(section));
    return settings.value(Escaped(key), defaultValue).toString();
}

SettingPairs IniSettingsStore::GetAll(const QString& application, const QString& section) const {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return {};
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(Escaped(section));
    SettingPairs pairs;
    for (const QString& key : settings.childKeys())
        pairs.append({Unescaped(key), settings.value(key).toString()});
    return pairs;
}

bool IniSettingsStore::DeleteKey(const QString& application, const QString& section, const QString& key) {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return false;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    settings.beginGroup(Escaped(section));
    // Checked first so that removing an absent key reports false.
    if (!settings.contains(Escaped(key)))
        return false;
    settings.remove(Escaped(key));
    return true;
}

bool IniSettingsStore::DeleteSection(const QString& application, const QString& section) {
    if (KindOfFile(FilePath(application)) != FileKind::Regular)
        return false;
    QSettings settings(FilePath(application), QSettings::IniFormat);
    // childGroups lists the top-level sections in their escaped form.
    if (!settings.childGroups().contains(Escaped(section)))
        return false;
    settings.remove(Escaped(section));
    return true;
}

bool IniSettingsStore::DeleteAll(const QString& application) {
    // A file that earlier deletes left without a key held nothing: it goes all the same.
    const bool keyless = KindOfFile(FilePath(application)) == FileKind::Regular &&
                         QSettings(FilePath(application), QSettings::IniFormat).allKeys().isEmpty();
    QFile file(FilePath(application));
    // True only when a file was removed and was not counted as keyless.
    return file.exists() && file.remove() && !keyless;
}
