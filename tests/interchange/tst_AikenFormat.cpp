// Aiken: reading a file as authors write it, with every skip rule at its line, and writing items
// as the plain text Aiken holds.
#include "InterchangeFixtures.h"
#include "QuizInterchange.h"

#include <QTest>

class tst_AikenFormat : public QObject {
    Q_OBJECT
private slots:
    // A choice letter may be followed by "." or ")", and a clean file leaves no notes.
    void documentedExample() {
        const ImportResult read =
            ImportQuizData("What is the capital of France?\nA. Paris\nB) Lyon\nC. Nice\n"
                           "D. Lille\nANSWER: A\n",
                           QuizFormat::Aiken);
        QCOMPARE(read.items, QList<QuizItem>{MakeItem("What is the capital of France?",
                                                      {"Paris", "Lyon", "Nice", "Lille"}, 1)});
        QVERIFY(read.report.notes.isEmpty());
    }

    // Choices written without a blank after the letter, as other quiz tools accept them.
    void choicesWithoutBlank_data() {
        // One row per way of writing the letters: all with ")", all with ".", and a mix with none,
        // one or two blanks after the mark.
        QTest::addColumn<QByteArray>("choices");
        QTest::addRow("parenthesis") << QByteArray("A)Paris\nB)Lyon\nC)Nice\nD)Lille\n");
        QTest::addRow("dot") << QByteArray("A.Paris\nB.Lyon\nC.Nice\nD.Lille\n");
        QTest::addRow("mixed") << QByteArray("A)Paris\nB. Lyon\nC.Nice\nD)  Lille\n");
    }
    void choicesWithoutBlank() {
        QFETCH(QByteArray, choices);
        // Each row sits between the same question and ANSWER line, so every row must read to the
        // same item.
        const ImportResult read =
            ImportQuizData("What is the capital of France?\n" + choices + "ANSWER: A\n", QuizFormat::Aiken);
        QCOMPARE(read.items, QList<QuizItem>{MakeItem("What is the capital of France?",
                                                      {"Paris", "Lyon", "Nice", "Lille"}, 1)});
        QVERIFY(read.report.notes.isEmpty());
    }

    // CRLF line ends, and a question may follow the previous item without a blank line between
    // them; the trailing comments mark the line each note names, which is the line where that
    // item's question starts.
    void fileAsAuthorsWriteIt() {
        const QByteArray file =
            "Which planet is known as the Red Planet?\r\n"
            "A. Venus\r\nB. Mars\r\nC. Jupiter\r\nD. Saturn\r\nANSWER: B\r\n"
            "\r\n"
            "Which gas do plants take in?  \r\n"
            "A) Oxygen\r\nB) Carbon dioxide\r\nC) Nitrogen\r\nD) Helium\r\nANSWER: B\r\n"
            "Water boils at 100 \xC2\xB0"
            "C at sea level.\r\n" // no blank line before it
            "A. True\r\nB. False\r\nANSWER: A\r\n"
            "\r\n"
            "Pick the prime number.\r\nA. 4\r\nB. 6\r\nC. 7\r\nANSWER: C\r\n" // line 19
            "\r\n"
            "Which of these are mammals?\r\nA. Whale\r\nB. Shark\r\nC. Bat\r\nD. Trout\r\n"
            "ANSWER: A, C\r\n" // line 25
            "\r\n"
            "Which ocean is the largest?\r\nA. Atlantic\r\nB. Indian\r\nC. Pacific\r\n"
            "D. Arctic\r\nE. Southern\r\nANSWER: C\r\n" // line 32
            "\r\n"
            "Who wrote Hamlet?\r\nA. Marlowe\r\nB. Shakespeare\r\nNote: think of Stratford.\r\n"
            "C. Jonson\r\nD. Bacon\r\nANSWER: B\r\n" // line 40
            "\r\n"
            "What is 2 + 2?\r\nA. 3\r\nB. 4\r\nC. 5\r\nD. 22\r\n" // line 48
            "\r\n"
            "Which letter comes first?\r\nA. b\r\nB. a\r\nC. c\r\nD. d\r\nANSWER: F\r\n"; // 54
        // Nine questions go in; only the four that pass every rule become items, and added counts
        // just those.
        const ImportResult read = ImportQuizData(file, QuizFormat::Aiken);
        // Trailing blanks of a question are dropped, a question with only True and False becomes a
        // True/False item that quotes the statement before " is [ans].", and five choices shrink
        // to the right one plus the first three wrong ones.
        const QList<QuizItem> expected{
            MakeItem("Which planet is known as the Red Planet?", {"Venus", "Mars", "Jupiter", "Saturn"}, 2),
            MakeItem("Which gas do plants take in?", {"Oxygen", "Carbon dioxide", "Nitrogen", "Helium"}, 2),
            MakeItem(QString::fromUtf8("\"Water boils at 100 °C at sea level.\" is [ans]."),
                     {"true", "false", "false", "false"}, 1, {}, QuizItem::TrueFalse),
            MakeItem("Which ocean is the largest?", {"Atlantic", "Indian", "Pacific", "Arctic"}, 3),
        };
        QCOMPARE(read.items, expected);
        QCOMPARE(read.report.added, 4);
        QCOMPARE(
            NoteLines(read.report.notes),
            QStringList(
                {"14 changed: true/false statement (true) became the True/False item '\"...\" is [ans].'",
                 "19 skipped: only 3 choice(s); an item needs four",
                 "25 skipped: several right answers; an item has exactly one",
                 "32 changed: 5 choices: kept the right one and the first three wrong ones; left out "
                 "\"Southern\"",
                 "40 skipped: line 43 is neither a choice nor the ANSWER line", "48 skipped: no ANSWER line",
                 "54 skipped: the ANSWER line names F, which is not a choice"}));
        QCOMPARE(read.report.notes[1].question, QString("Pick the prime number."));
    }

    void writesPlainText() {
        const QList<QuizItem> items = EveryKindOfItem();
        // The four items that need changes to fit Aiken, in this order, so note positions 1 to 4
        // refer to them.
        const ExportedData written =
            ExportQuizData({items[FormattedItem], items[GapItem], items[StatementItem], items[StaticItem]},
                           QuizFormat::Aiken);
        // Markup tags are dropped, "[ans]" becomes "_____", the True/False statement is written
        // back unquoted with choices True and False, each "<ans=n>" of the static choice shows the
        // letter of choice n, and every item ends with a blank line.
        QCOMPARE(QString::fromUtf8(written.data),
                 QString("Which word is bold and red?\n"
                         "A. this\nB. that\nC. both\nD. none\nANSWER: C\n\n"
                         "Paris is the capital of _____.\n"
                         "A. France\nB. Spain\nC. Italy\nD. Peru\nANSWER: A\n\n"
                         "The sky is blue.\nA. True\nB. False\nANSWER: A\n\n"
                         "Which are even?\n"
                         "A. 2\nB. 4\nC. 7\nD. Both A and B\nANSWER: D\n\n"));
        // All four count as written, whether changed or not.
        QCOMPARE(written.report.written, 4);
        // The formatted item gets two notes, one for its formatting and one for its review; the
        // statement item goes out as True/False with no note.
        QCOMPARE(NoteLines(written.report.notes),
                 QStringList(
                     {"1 changed: formatting of the question left out (Aiken is plain text)",
                      "1 changed: reviews left out (Aiken has no feedback)",
                      "2 changed: True/False item written as a multiple-choice question with the gap _____",
                      "4 changed: static choice D written as the text it shows"}));
    }
};

// The test opens no window, so it runs without a GUI.
QTEST_GUILESS_MAIN(tst_AikenFormat)
#include "tst_AikenFormat.moc"
