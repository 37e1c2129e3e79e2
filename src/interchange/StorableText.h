#pragma once
// Fitting outside text into what a database text can store: Windows-1252, without the one code
// the scramble cannot store ("ÿ").

#include <QString>
#include <QStringList>

struct StorableText {
    QString text;
    QStringList replaced; // each character that had to be replaced, once, in order of appearance
};

// A character that cannot be stored becomes its compatibility form without accents when that
// can be stored ("ő" -> "o", "ﬁ" -> "fi", "ÿ" -> "y"), and "?" otherwise.
StorableText MakeStorable(const QString& text);
