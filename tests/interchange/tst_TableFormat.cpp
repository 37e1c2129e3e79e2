// Our CSV/TSV table: exact round trips, the header as spreadsheets write it, and the rows that
// cannot become items, each at the line where it starts.
#include "InterchangeFixtures.h"
#include "QuizInterchange.h"

#include <QTest>

Q_DECLARE_METATYPE(QuizFormat)

class tst_TableFormat : public QObject {
    Q_OBJECT
private slots:
    void roundTripIsExact_data() {
        QTest::addColumn<QuizFormat>("format");
        QTest::addRow("CSV") << QuizFormat::Csv;
        QTest::addRow("TSV") << QuizFormat::Tsv;
    }
    // Every kind of item plus the sample database go out and back through one format. The export
    // must count every item and add no note, and the import must give equal items with no note, so
    // a field lost or altered in either direction fails here.
    void roundTripIsExact() {
        QFETCH(QuizFormat, format);
        const QList<QuizItem> items = EveryKindOfItem() + SampleDatabase({}).Items;
        const ExportedData written = ExportQuizData(items, format);
        QCOMPARE(written.report.written, items.size());
        QVERIFY(written.report.notes.isEmpty());
        const ImportResult read = ImportQuizData(written.data, format);
        QCOMPARE(read.items, items);
        QVERIFY(read.report.notes.isEmpty());
    }

    // Only the first item is written; its correct index 2 becomes the letter B, counting from A
    // for 1. The item whose correct index is 0 and the one with an empty question are skipped.
    // Each of their notes starts with the item's position in the list, 2 and 3.
    void writesQuotedFields() {
        const ExportedData written = ExportQuizData(
            {MakeItem("Say \"hi\",\r\nthen go", {"a", " b", "c;d", "e"}, 2, {}, QuizItem::TrueFalse),
             MakeItem("No correct choice", {"a", "b", "c", "d"}, 0), MakeItem("", {"a", "b", "c", "d"}, 1)},
            QuizFormat::Csv);
        // Fields holding a quote, CR LF or a leading space are quoted, with inner quotes doubled.
        // "c;d" stays bare because the separator is a comma. The true/false kind travels as a
        // prefix in the question field, and an empty reviews field ends the row.
        QCOMPARE(written.data, QByteArray("\xEF\xBB\xBFquestion,A,B,C,D,correct,reviews\r\n"
                                          "\"<mode=tf>Say \"\"hi\"\",\r\nthen go\",a,\" b\",c;d,e,B,\r\n"));
        QCOMPARE(NoteLines(written.report.notes),
                 QStringList({"2 skipped: no correct choice (it is 0, not 1 to 4)",
                              "3 skipped: the question is empty"}));
    }

    void headersAsSpreadsheetsWriteThem_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QuizFormat>("format");
        QTest::addColumn<QStringList>("notes");
        QTest::addRow("columns in another order and case")
            << QByteArray("Correct,D,C,B,A,Question\nB,d,c,b,a,Pick\n") << QuizFormat::Csv << QStringList{};
        QTest::addRow("semicolons") << QByteArray("question;A;B;C;D;correct;reviews\nPick;a;b;c;d;b;\n")
                                    << QuizFormat::Csv << QStringList{};
        QTest::addRow("a column of another tool")
            << QByteArray("question\tA\tB\tC\tD\tcorrect\tpoints\nPick\ta\tb\tc\td\tB\t5\n")
            << QuizFormat::Tsv
            << QStringList{"1 changed: the column \"points\" is not one of ours and was left out"};
    }
    void headersAsSpreadsheetsWriteThem() {
        QFETCH(QByteArray, table);
        QFETCH(QuizFormat, format);
        QFETCH(QStringList, notes);
        const ImportResult read = ImportQuizData(table, format);
        QCOMPARE(read.items, QList<QuizItem>{MakeItem("Pick", {"a", "b", "c", "d"}, 2)});
        QCOMPARE(NoteLines(read.report.notes), notes);
    }

    // A header that lacks "correct" rejects the whole table. "answer" does not count in its place,
    // so the table gives no items and an error naming the missing column instead of notes.
    void wrongHeaderReadsNothing() {
        const ImportResult read =
            ImportQuizData("question,A,B,C,D,answer\nPick,a,b,c,d,A\n", QuizFormat::Csv);
        QVERIFY(read.items.isEmpty());
        QCOMPARE(read.report.error,
                 QString("the header row must name the columns question, A, B, C, D and correct "
                         "(and reviews if wanted); it lacks \"correct\""));
    }

    void rowsThatCannotBeItems() {
        const QByteArray table = "question,A,B,C,D,correct,reviews\n"
                                 "\"Two\nlines\",a,b,c,d,A,\n" // line 2
                                 "Bad letter,a,b,c,d,E,\n"     // line 4
                                 "Too many,a,b,c,d,A,,extra\n"
                                 "\n"
                                 "Empty choice,a,,c,d,A,\n" // line 7
                                 "Caf\xC3\xA9 \xCF\x80,a,b,c,d,D,\n"
                                 "<mode=tf>Is [ans] right?,yes,,,,A,\n" // as the Designer's Add takes it
                                 "\"Never closed,a,b,c,d,A,\n";
        const ImportResult read = ImportQuizData(table, QuizFormat::Csv);
        // The true/false row keeps its empty choices B to D, while "Empty choice", a plain item,
        // is skipped for its empty B.
        QCOMPARE(read.items, QList<QuizItem>({MakeItem("Two\nlines", {"a", "b", "c", "d"}, 1),
                                              MakeItem(QString::fromUtf8("Café ?"), {"a", "b", "c", "d"}, 4),
                                              MakeItem("Is [ans] right?", {"yes", "", "", ""}, 1, {},
                                                       QuizItem::TrueFalse)}));
        // A character outside Windows-1252 becomes "?" and counts as a change, not a skip, so its
        // item is kept.
        QCOMPARE(
            NoteLines(read.report.notes),
            QStringList(
                {"4 skipped: the correct column holds \"E\"; it must be A, B, C or D",
                 "5 skipped: 8 fields, but the header row has 7 (a text with the separator needs quotes)",
                 "7 skipped: choice B is empty",
                 QString::fromUtf8("8 changed: characters Windows-1252 cannot hold were replaced: π"),
                 "10 skipped: a quoted field is never closed"}));
    }

    // Input that is not UTF-8 is read as Windows-1252 as a whole. This is told once, under 0, as a
    // note on the whole file rather than on a row.
    void windows1252File() {
        const ImportResult read =
            ImportQuizData("question,A,B,C,D,correct\nCaf\xE9 \x80,a,b,c,d,A\n", QuizFormat::Csv);
        QCOMPARE(read.items, QList<QuizItem>{MakeItem(QString::fromUtf8("Café €"), {"a", "b", "c", "d"}, 1)});
        QCOMPARE(NoteLines(read.report.notes),
                 QStringList{"0 changed: the file is not UTF-8; it was read as Windows-1252"});
    }
};

// Runs under a QCoreApplication, because nothing here needs widgets.
QTEST_GUILESS_MAIN(tst_TableFormat)
#include "tst_TableFormat.moc"
