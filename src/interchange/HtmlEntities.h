#pragma once
// The character of an HTML entity name ("amp", "eacute", "#233", "#xE9"); nothing when unknown.

#include <QString>
#include <optional>

std::optional<QString> DecodeEntity(QStringView name);
