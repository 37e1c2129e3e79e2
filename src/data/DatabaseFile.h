#pragma once
// Reading and writing ".mcv" database files, without any message to the user.
//
// Layout (little-endian): a signed 32-bit item count, the six header fields at full width
// (45, 35, 40, 20, 30, 40 bytes), then the item records back to back: question, choices 1-4
// (each an unsigned 16-bit byte length and that many bytes), CorrectChoice and QuestionMode
// (signed 16-bit), and the reviews in the same form as the texts. Texts are Windows-1252,
// shifted by the scramble codec. Bytes after the last record are ignored.

#include "DataError.h"
#include "QuizDatabase.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Which text of a database a failure concerns.
enum class TextField {
    Title,
    Password,
    SecurityQuestion,
    SecurityAnswer,
    Author,
    Created,
    Question,
    Choice1,
    Choice2,
    Choice3,
    Choice4,
    Reviews
};

struct TextLocation {
    int item = 0; // 0 for a header field
    TextField field = TextField::Title;
    bool operator==(const TextLocation&) const = default;
};

// "Title", "Item 3, choice 2", ...
QString DescribeText(TextLocation where);

// Offset of the first item record; also the smallest readable file.
inline constexpr int RecordsOffset = 4 + QuizHeader::StoredSize;
// Six empty texts and two numbers: no record is shorter.
inline constexpr int MinimumRecordSize = 6 * 2 + 2 * 2;
inline constexpr int MaximumTextBytes = 65535;
// The count allows far more records than anyone writes; a larger file is refused rather than
// read, so a huge or endless file cannot exhaust memory.
inline constexpr qint64 MaximumDatabaseFileSize = qint64(256) << 20;

struct LoadResult {
    DataError error = DataError::None;
    QuizDatabase database; // the whole file, Path set, when error is None
    // Texts whose stored bytes do not decode; each reads "Error". The load still succeeds.
    // The header fields come first (title, author, password, security question and answer,
    // created), then each item's question, reviews and choices 1 to 4.
    QList<TextLocation> unreadable;
    QString systemMessage; // why the file could not be read, with OpenFailed
};

// Reads and checks the whole file. Only a regular file of at most MaximumDatabaseFileSize
// bytes is read; anything else is OpenFailed. A damaged file is refused before anything is allocated
// for its items, and nothing is read past its end.
LoadResult ReadDatabaseFile(const QString& path);

struct HeaderResult {
    DataError error = DataError::None;
    qint32 itemCount = 0;
    QuizHeader header;
    QList<TextLocation> unreadable; // header fields that read "Error"
    QString systemMessage;          // why the file could not be read, with OpenFailed
};

// Reads only the count and the header.
HeaderResult ReadDatabaseHeaderFile(const QString& path);

// The same checks and decoding over bytes already in memory; the database has no Path.
LoadResult DecodeDatabase(QByteArrayView file);
HeaderResult DecodeDatabaseHeader(QByteArrayView bytes);

struct TextFailure {
    TextLocation where;
    DataError why = DataError::None; // NotEncodable or TextTooLong
    bool operator==(const TextFailure&) const = default;
};

struct SaveResult {
    DataError error = DataError::None;
    QList<TextFailure> failedTexts; // every text that cannot be stored, in file order
    QString systemMessage;          // the file system's reason when writing failed
    FileStamp stamp;                // the file as written, when the write succeeded
    bool Ok() const { return error == DataError::None; }
};

struct EncodedDatabase {
    QByteArray bytes;               // the whole file; empty when a text cannot be stored
    QList<TextFailure> failedTexts; // every text that cannot be stored, in file order
};

// The file's bytes for the database, as WriteDatabaseFile stores them.
EncodedDatabase EncodeDatabase(const QuizDatabase& database);

// Writes the whole database to its Path. The new file replaces the old one only when it is
// complete; on any failure the old file stays as it was.
SaveResult WriteDatabaseFile(const QuizDatabase& database);

// Replaces the header of the file at the path, keeping its stored count and records.
// Written like a whole save: the file is either the old one or the new one.
SaveResult WriteHeaderInPlace(const QString& path, const QuizHeader& header);
