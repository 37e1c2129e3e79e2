#pragma once
// Named blocks of bytes under a type ("FILES"/"MAIN", "SOUNDS"/"CORRECT_SE"). Types and names
// are matched without regard to letter case.

#include <QByteArray>
#include <QString>
#include <optional>

class ResourceStore {
public:
    virtual ~ResourceStore() = default;
    // The whole block, or nothing when the store does not carry it.
    virtual std::optional<QByteArray> Read(const QString& type, const QString& name) const = 0;
    // The block's size in bytes, without reading it; nothing when it is not carried.
    virtual std::optional<qint64> Size(const QString& type, const QString& name) const = 0;
};
