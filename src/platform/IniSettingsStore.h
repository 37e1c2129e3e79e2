#pragma once
// SettingsStore on QSettings INI files: <folder>/<application>/<application>.ini.
// Each call opens and closes its file, so nothing stays open between operations. QSettings keeps
// the keys of a section sorted by name, in the file and in GetAll. A "/" in a section or key is
// written "%2F" ("%" as "%25"), so that it never opens a subsection.
// A settings file that is not a regular file (a FIFO, a link to a device, a folder) is never
// opened, as reading it could block or never end: reads give the defaults, saves and deletes of
// keys do nothing.

#include "SettingsStore.h"

class IniSettingsStore : public SettingsStore {
public:
    // The user's configuration folder (~/.config) unless another folder is given.
    explicit IniSettingsStore(QString folder = {});

    void Save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;
    QString Get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue) const override;
    SettingPairs GetAll(const QString& application, const QString& section) const override;
    bool DeleteKey(const QString& application, const QString& section, const QString& key) override;
    bool DeleteSection(const QString& application, const QString& section) override;
    bool DeleteAll(const QString& application) override;

    // False when the application's settings file exists but is not a regular file, so that
    // every read gives the defaults.
    bool FileUsable(const QString& application) const;

private:
    QString FilePath(const QString& application) const;

    QString m_folder;
};
