#pragma once
// SettingsStore on QSettings INI files: <folder>/<application>/<application>.ini.
// Each call opens and closes its file, so nothing stays open between operations. QSettings keeps
// the keys of a section sorted by name, in the file and in GetAll.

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

private:
    QString FilePath(const QString& application) const;

    QString m_folder;
};
