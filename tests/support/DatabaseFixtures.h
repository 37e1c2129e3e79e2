#pragma once
// Small databases and raw file bytes for the tests of reading and writing ".mcv" files.

#include "FileFixtures.h"
#include "QuizDatabase.h"
#include "ScrambleCodec.h"

#include <QFile>
#include <QtEndian>

inline QuizItem MakeItem(const QString& question, const std::array<QString, 4>& choices, qint16 correct,
                         const QString& reviews = {}, qint16 mode = QuizItem::MultipleChoice) {
    QuizItem item;
    item.QuestionText = question;
    item.Choices = choices;
    item.CorrectChoice = correct;
    item.QuestionMode = mode;
    item.ReviewsText = reviews;
    return item;
}

// Texts that a careless reader or writer would change: outer blanks, CR LF, Windows-1252
// letters, empty texts.
inline QuizDatabase SampleDatabase(const QString& path) {
    QuizDatabase database;
    database.Path = path;
    database.Header.Title = "  Capitals of Europe ";
    database.Header.Author = QString::fromUtf8("Zoë Müller");
    database.Header.Created = "March 14, 2026 - 09:26 AM";
    database.Items = {
        MakeItem(" What is the capital of France? ", {"Paris", " Lyon", "Nice ", "Lille"}, 1,
                 "<header>Hint</header>\r\nThink of the Eiffel tower.\r\n<separator>\r\nPage two\r\n"),
        MakeItem("Paris is the capital of [ans].", {"France", "Spain", "", ""}, 1, {}, QuizItem::TrueFalse),
        MakeItem(QString::fromUtf8("Which costs 5 €?\r\n(pick “one”)"),
                 {"a", "b", "c", "<static>All of them"}, 4, QString::fromUtf8("Œuvre – naïve")),
    };
    return database;
}

// Builds raw file bytes: a count, a header of scrambled blanks, then records appended by hand.
class RawFile {
public:
    explicit RawFile(qint32 count) {
        bytes.resize(4);
        qToLittleEndian<qint32>(count, bytes.data());
        bytes.append(QByteArray(QuizHeader::StoredSize, char(' ' + ScrambleOffset)));
    }
    // A text stored with its length; the bytes are taken as already scrambled.
    RawFile& StoredText(const QByteArray& stored, int claimedLength = -1) {
        Number(quint16(claimedLength < 0 ? stored.size() : claimedLength));
        bytes.append(stored);
        return *this;
    }
    RawFile& Number(quint16 value) {
        char two[2];
        qToLittleEndian<quint16>(value, two);
        bytes.append(two, 2);
        return *this;
    }
    // A whole record whose texts are the single letter "x".
    RawFile& Record() {
        for (int text = 0; text < 5; ++text)
            StoredText(QByteArray(1, char('x' + ScrambleOffset)));
        Number(1).Number(0);
        return StoredText({});
    }

    QByteArray bytes;
};
