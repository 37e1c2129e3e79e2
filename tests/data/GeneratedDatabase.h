#pragma once
// Databases made from a seed, the same in every process: the save-fault tests and the child
// program that they kill mid-save build identical databases from the same seed and size.

#include "QuizDatabase.h"

#include <QString>
#include <random>

namespace generated {

// Storable characters only: ASCII, CR LF and Windows-1252 letters, never 'ÿ'.
inline QString Alphabet() {
    return QString::fromUtf8("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,;:?!-\r\n"
                             "é ü ß ñ € – “ ” œ Ž ‰ <b></b> <i>[ans]</i> ");
}

// Every text is a slice of one random pool, so a database of several megabytes is made in
// a few milliseconds.
class TextSource {
public:
    explicit TextSource(quint32 seed) : m_random(seed) {
        const QString letters = Alphabet();
        std::uniform_int_distribution<qsizetype> pick(0, letters.size() - 1);
        m_pool.resize(PoolSize);
        for (QChar& c : m_pool)
            c = letters[pick(m_random)];
    }

    QString Text(int shortest, int longest) {
        const int length = std::uniform_int_distribution<int>(shortest, longest)(m_random);
        const qsizetype start = std::uniform_int_distribution<qsizetype>(0, PoolSize - length)(m_random);
        return m_pool.sliced(start, length);
    }

    qint16 Number(int lowest, int highest) {
        return qint16(std::uniform_int_distribution<int>(lowest, highest)(m_random));
    }

private:
    static constexpr qsizetype PoolSize = 8192;
    std::mt19937 m_random;
    QString m_pool;
};

} // namespace generated

inline QuizHeader GeneratedHeader(quint32 seed) {
    generated::TextSource source(seed);
    QuizHeader header;
    for (FixedText* field : header.FieldsInFileOrder())
        *field = source.Text(0, field->Width());
    return header;
}

// About 600 bytes per item on disk: 20,000 items make a file of some 12 MB.
inline QuizDatabase GeneratedDatabase(const QString& path, quint32 seed, int itemCount) {
    QuizDatabase database;
    database.Path = path;
    database.Header = GeneratedHeader(seed);
    generated::TextSource source(seed + 1);
    database.Items.resize(itemCount);
    for (QuizItem& item : database.Items) {
        item.QuestionText = source.Text(20, 250);
        for (QString& choice : item.Choices)
            choice = source.Text(0, 75);
        item.CorrectChoice = source.Number(1, 4);
        item.QuestionMode = source.Number(QuizItem::MultipleChoice, QuizItem::TrueFalse);
        item.ReviewsText = source.Text(0, 600);
    }
    return database;
}
