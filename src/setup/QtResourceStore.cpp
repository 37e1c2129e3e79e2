/*
 * Reads installer blocks from the Qt resources compiled into the program, each found by a path
 * built from its type and name.
 */
#include "QtResourceStore.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

QtResourceStore::QtResourceStore(QString root) : m_root(std::move(root)) {}

std::optional<QByteArray> QtResourceStore::Read(const QString& type, const QString& name) const {
    // QFile, not QResource::data(): it also undoes the compression of the build.
    QFile file(PathOf(type, name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<qint64> QtResourceStore::Size(const QString& type, const QString& name) const {
    const QString path = PathOf(type, name);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // The uncompressed size matches the byte count Read returns.
    return QResource(path).uncompressedSize();
}

QString QtResourceStore::PathOf(const QString& type, const QString& name) const {
    // Example: type "files" and name "main" under the default root give ":/setup/FILES/MAIN".
    return m_root + '/' + type.toUpper() + '/' + name.toUpper();
}
