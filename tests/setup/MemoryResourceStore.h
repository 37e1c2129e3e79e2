#pragma once
// Resources held in memory for the installer's tests: "TYPE/NAME" -> bytes, looked up in
// capitals as the embedded store does.

#include "ManualPages.h"
#include "ResourceStore.h"

#include <QMap>

class MemoryResourceStore : public ResourceStore {
public:
    QMap<QString, QByteArray> blocks;

    void Put(const QString& type, const QString& name, const QByteArray& bytes) {
        blocks[Key(type, name)] = bytes;
    }

    std::optional<QByteArray> Read(const QString& type, const QString& name) const override {
        const auto found = blocks.constFind(Key(type, name));
        if (found == blocks.constEnd())
            return std::nullopt;
        return *found;
    }
    std::optional<qint64> Size(const QString& type, const QString& name) const override {
        const std::optional<QByteArray> bytes = Read(type, name);
        return bytes ? std::optional<qint64>(bytes->size()) : std::nullopt;
    }

private:
    static QString Key(const QString& type, const QString& name) { return (type + '/' + name).toUpper(); }
};

inline constexpr int ManualPageBytes = 40;

inline qint64 ManualBytes() {
    return qint64(ManualFiles().size()) * ManualPageBytes;
}

// Every resource the installer can write, each with content of its own and a distinct size.
inline MemoryResourceStore FullStore(int extraBytes = 0) {
    MemoryResourceStore store;
    const char* names[][2] = {{"FILES", "MAIN"},          {"FILES", "DB"},
                              {"FILES", "TIPOFDAY"},      {"FILES", "SCORE_MARKS"},
                              {"SOUNDS", "CORRECT_SE"},   {"SOUNDS", "WRONG_SE"},
                              {"SOUNDS", "LIFELINE1_SE"}, {"SOUNDS", "LIFELINE2_SE"},
                              {"SOUNDS", "SKIP_SE"},      {"SOUNDS", "RANDO_RES_SE"},
                              {"FILES", "SOUND_MODULE"}};
    int size = 100;
    for (const auto& [type, name] : names) {
        // Each block starts with its name, so a shorter store's block begins a longer one's.
        store.Put(type, name, QByteArray(name).leftJustified(size + extraBytes, '.'));
        size *= 2;
    }
    // The manual's pages, small and of one size: ManualBytes() in all.
    for (const QString& page : ManualFiles())
        store.Put("MANUAL", page, (page + ' ').toUtf8().leftJustified(ManualPageBytes + extraBytes, '.'));
    return store;
}
