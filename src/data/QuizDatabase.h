#pragma once
// The one open quiz database in memory: its path, header and items.

#include "FileStamp.h"

#include <QList>
#include <QString>
#include <array>

// A fixed-width header text: a shorter text is filled with blanks, a longer one is cut.
// A field never assigned holds NUL characters.
class FixedText {
public:
    explicit FixedText(int width) : m_text(width, QChar(0)) {}

    FixedText& operator=(const QString& text);
    // The text at full width, padding included.
    const QString& Raw() const { return m_text; }
    int Width() const { return int(m_text.size()); }
    // Without NULs and outer blanks: the form every reader shows and compares.
    QString Trimmed() const;

private:
    QString m_text;
};

struct QuizHeader {
    FixedText Title{45};
    FixedText Password{35};
    FixedText SecurityQuestion{40};
    FixedText SecurityAnswer{20};
    FixedText Author{30};
    FixedText Created{40};

    static constexpr int StoredSize = 45 + 35 + 40 + 20 + 30 + 40;

    // The fields in their order on disk.
    std::array<FixedText*, 6> FieldsInFileOrder();
    std::array<const FixedText*, 6> FieldsInFileOrder() const;
    bool HasPassword() const { return !Password.Trimmed().isEmpty(); }
};

struct QuizItem {
    static constexpr qint16 MultipleChoice = 0;
    static constexpr qint16 TrueFalse = 1;

    QString QuestionText;
    std::array<QString, 4> Choices; // choice n is Choices[n - 1]
    qint16 CorrectChoice = 0;       // 1 to 4
    qint16 QuestionMode = MultipleChoice;
    QString ReviewsText;

    QString& Choice(int number) { return Choices[number - 1]; }
    const QString& Choice(int number) const { return Choices[number - 1]; }
    bool operator==(const QuizItem&) const = default;
};

struct QuizDatabase {
    QString Path; // empty while a new questionnaire was never saved
    QuizHeader Header;
    QList<QuizItem> Items{QuizItem{}}; // item n is Items[n - 1]; never empty
    FileStamp OnDisk;                  // the file at Path as last read or written by this program

    int ItemCount() const { return int(Items.size()); }
    QuizItem& Item(int number) { return Items[number - 1]; }
    const QuizItem& Item(int number) const { return Items[number - 1]; }
};
