#pragma once
// A ResourceStore over the Qt resources compiled into the program: the block of type T and
// name N is the resource "<root>/T/N", type and name in capitals.

#include "ResourceStore.h"

class QtResourceStore : public ResourceStore {
public:
    explicit QtResourceStore(QString root = QStringLiteral(":/setup"));

    std::optional<QByteArray> Read(const QString& type, const QString& name) const override;
    std::optional<qint64> Size(const QString& type, const QString& name) const override;

private:
    QString PathOf(const QString& type, const QString& name) const;

    QString m_root;
};
