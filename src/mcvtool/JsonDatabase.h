#pragma once
// The JSON form of a database: what `dump` prints and `make` reads.
//
//   {"title", "password", "securityQuestion", "securityAnswer", "author", "created",
//    "items": [{"question", "choices": [4 texts], "correct", "mode", "reviews"}]}

#include "QuizDatabase.h"

#include <QByteArray>
#include <QJsonObject>

// Header fields as every reader shows them (trimmed); item texts exactly as stored.
QJsonObject DatabaseToJson(const QuizDatabase& database);

struct JsonDatabase {
    QuizDatabase database;
    QString error; // empty when the JSON was accepted
};

// Header fields left out of the JSON stay never assigned. Every item key is required and an
// unknown key anywhere is refused, so a misspelt key cannot silently drop a text.
JsonDatabase DatabaseFromJson(const QByteArray& json);
