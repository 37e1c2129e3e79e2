#pragma once
// The per-user store of text values, addressed by (application, section, key).

#include <QList>
#include <QString>
#include <utility>

using SettingPairs = QList<std::pair<QString, QString>>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual void Save(const QString& application, const QString& section, const QString& key,
                      const QString& value) = 0;
    // The stored text, or the default when the key is missing.
    virtual QString Get(const QString& application, const QString& section, const QString& key,
                        const QString& defaultValue = {}) const = 0;
    // All (key, text) pairs of a section; empty when the section is missing. Their order is the
    // store's own: readers look keys up by name.
    virtual SettingPairs GetAll(const QString& application, const QString& section) const = 0;

    // Each delete returns false when there was nothing to delete.
    virtual bool DeleteKey(const QString& application, const QString& section, const QString& key) = 0;
    virtual bool DeleteSection(const QString& application, const QString& section) = 0;
    virtual bool DeleteAll(const QString& application) = 0;
};
