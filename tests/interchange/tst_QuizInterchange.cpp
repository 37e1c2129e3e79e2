// The calls the Designer and mcvtool use: round trips through every format, the file calls,
// hostile inputs that must end in a report, and the report as the user reads it.
#include "InterchangeFixtures.h"
#include "QuizInterchange.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Lets QuizFormat be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(QuizFormat)

namespace {

// What each item becomes after a trip through a format that cannot hold all of it.
QList<QuizItem> AfterTrip(QuizFormat format) {
    // Losses pile up from format to format. CSV and TSV keep everything; GIFT rewrites the static
    // choice's references to letters; Moodle XML also turns the gap into a blank in a
    // multiple-choice item; the remaining formats also lose the formatting and the reviews.
    QList<QuizItem> items = EveryKindOfItem();
    if (format == QuizFormat::Csv || format == QuizFormat::Tsv)
        return items;
    items[StaticItem].Choice(4) = "Both A and B";
    if (format == QuizFormat::Gift)
        return items;
    items[GapItem].QuestionText = "Paris is the capital of _____.";
    items[GapItem].QuestionMode = QuizItem::MultipleChoice;
    if (format == QuizFormat::MoodleXml)
        return items;
    items[FormattedItem].QuestionText = "Which word is bold and red?";
    for (QuizItem& item : items)
        item.ReviewsText.clear();
    return items;
}

} // namespace

// m_dir is one temporary directory shared by all the slots; QTemporaryDir removes it when the test
// object is destroyed.
class tst_QuizInterchange : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void roundTrips_data() {
        QTest::addColumn<QuizFormat>("format");
        // One data row per format, named by its label.
        for (const FormatInfo& info : AllFormats())
            QTest::addRow("%s", qPrintable(info.label)) << info.format;
    }
    void roundTrips() {
        QFETCH(QuizFormat, format);
        const ExportedData written = ExportQuizData(EveryKindOfItem(), format);
        QCOMPARE(written.report.written, EveryKindOfItem().size());
        const ImportResult read = ImportQuizData(written.data, format);
        QCOMPARE(read.items, AfterTrip(format));
        // Any note other than Changed fails the row, and the failure message shows the note's
        // reason.
        for (const ReportNote& note : read.report.notes)
            QVERIFY2(note.kind == NoteKind::Changed, qPrintable(note.reason));
    }

    void files() {
        QuizDatabase database;
        database.Items = EveryKindOfItem();
        const QString path = m_dir.filePath("quiz.gift");
        // A GIFT file round trip must write and read back every item.
        QCOMPARE(ExportQuizFile(database, QuizFormat::Gift, path).written, database.ItemCount());
        const ImportResult read = ImportQuizFile(path, QuizFormat::Gift);
        QCOMPARE(read.items, AfterTrip(QuizFormat::Gift));
        QCOMPARE(read.report.added, database.ItemCount());

        // An empty database has nothing to write; the file written before stays.
        const QByteArray before = ReadBytes(path);
        // The default database yields one item skipped for having correct choice 0. That leaves
        // nothing to write, so the existing file's bytes must stay the same.
        const ExportReport empty = ExportQuizFile(QuizDatabase(), QuizFormat::Gift, path);
        QCOMPARE(empty.written, 0);
        QCOMPARE(empty.error, QString("no item can be written"));
        QCOMPARE(NoteLines(empty.notes), QStringList{"1 skipped: no correct choice (it is 0, not 1 to 4)"});
        QCOMPARE(ReadBytes(path), before);

        // A path inside a missing directory must fail on export, and a missing file must fail on
        // import, each with an error rather than an empty report.
        QVERIFY(
            !ExportQuizFile(database, QuizFormat::Gift, m_dir.filePath("missing/quiz.gift")).error.isEmpty());
        QVERIFY(!ImportQuizFile(m_dir.filePath("missing.gift"), QuizFormat::Gift).report.error.isEmpty());

        // A FIFO chosen by mistake is refused at once instead of waiting for a writer.
        const QString fifo = m_dir.filePath("pipe.txt");
        // Creates a named pipe readable and writable by the owner only. Reading from it would wait
        // for a writer, so the checks below must not block on it.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The format is detected from the ".txt" name as Aiken, and the call returns without
        // waiting on the pipe.
        QCOMPARE(DetectImportFileFormat(fifo, std::nullopt), std::optional(QuizFormat::Aiken));
        QCOMPARE(ImportQuizFile(fifo, QuizFormat::Aiken).report.error, QString("Not a regular file"));
    }

    void tooLargeFilesAreRefused() {
        const QString path = m_dir.filePath("huge.txt");
        QFile file(path);
        // resize extends the file with zero bytes to one byte over the limit. The error message
        // must begin with that exact size.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaximumImportBytes + 1));
        file.close();
        const ImportResult read = ImportQuizFile(path, QuizFormat::Aiken);
        QVERIFY(read.items.isEmpty());
        QVERIFY(read.report.error.startsWith(QString("the file has %1 bytes").arg(MaximumImportBytes + 1)));
        // Bytes handed over directly meet the same limit.
        const ImportResult data = ImportQuizData(QByteArray(MaximumImportBytes + 1, '\n'), QuizFormat::Aiken);
        QVERIFY(data.report.error.startsWith(QString("the file has %1 bytes").arg(MaximumImportBytes + 1)));
    }

    // Damaged and hostile files end in a report; whatever items come are valid.
    void hostileInputs_data() {
        QTest::addColumn<QuizFormat>("format");
        QTest::addColumn<QByteArray>("data");
        // 200000 opening braces, none of them closed.
        QTest::addRow("GIFT: unterminated braces") << QuizFormat::Gift << QByteArray(200000, '{');
        QTest::addRow("GIFT: backslashes and colons")
            << QuizFormat::Gift << QByteArray("::") + QByteArray(100000, '\\') + "{=a ~b ~c ~d}";
        QTest::addRow("GIFT: answers without markers") << QuizFormat::Gift << QByteArray("Capital? {Paris}");
        // 300000 wrong-answer markers inside a single answer block.
        QTest::addRow("GIFT: endless answers")
            << QuizFormat::Gift << "Q {=a " + QByteArray(300000, '~') + "}";
        QTest::addRow("Aiken: choices without ANSWER")
            << QuizFormat::Aiken << "Q\n" + QByteArray("A. x\n").repeated(100000);
        // The explicit length of 7 is needed because the literal contains a NUL byte.
        QTest::addRow("Aiken: binary")
            << QuizFormat::Aiken << QByteArray("\x00\xff\xfe\x01\r\r\n", 7).repeated(1000);
        // Each entity repeats the one before it ten times. "a" is 10 characters, so "b" is 100 and
        // "g" would be 10^7 characters if expanded.
        QTest::addRow("XML: entity expansion")
            << QuizFormat::MoodleXml
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
                          "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e "
                          "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                          "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g "
                          "\"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                          "<quiz><question type=\"truefalse\"><questiontext><text>&g;</text></questiontext>"
                          "<answer fraction=\"100\"><text>true</text></answer></question></quiz>");
        QTest::addRow("XML: stray < in HTML")
            << QuizFormat::MoodleXml
            << "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>" +
                   QByteArray("&lt;a '").repeated(100000) + "</text></questiontext></question></quiz>";
        // 100000 escaped opening bold tags followed by 100000 closing italic tags that match none
        // of them.
        QTest::addRow("XML: deep HTML")
            << QuizFormat::MoodleXml
            << "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>" +
                   QByteArray("&lt;b&gt;").repeated(100000) + QByteArray("&lt;/i&gt;").repeated(100000) +
                   "</text></questiontext></question></quiz>";
        // The quote opened on the first data line is never closed across 100000 lines.
        QTest::addRow("CSV: quote never closed")
            << QuizFormat::Csv << "question,A,B,C,D,correct\n\"" + QByteArray("x,\n").repeated(100000);
        QTest::addRow("CSV: no header") << QuizFormat::Csv << QByteArray("\n\n\n");
    }
    void hostileInputs() {
        QFETCH(QuizFormat, format);
        QFETCH(QByteArray, data);
        const ImportResult read = ImportQuizData(data, format);
        // Every row must leave an error or at least one note. The added count must match the items
        // returned, and each item must have a non-blank question and a correct choice from 1 to 4.
        QVERIFY(!read.report.error.isEmpty() || !read.report.notes.isEmpty());
        QCOMPARE(read.report.added, read.items.size());
        for (const QuizItem& item : read.items) {
            QVERIFY(item.CorrectChoice >= 1 && item.CorrectChoice <= 4);
            QVERIFY(!item.QuestionText.trimmed().isEmpty());
        }
    }

    // The caller sees the import move on from 0 to 1000 and can stop it at any point; a stopped
    // import gives nothing at all, not the questions read so far.
    void progressAndCancel_data() {
        QTest::addColumn<QuizFormat>("format");
        QTest::addColumn<int>("stopAt"); // the first figure answered with "stop"; -1 never
        // Five rows per format: never stop (-1), and stop at 0, 200, 700 or 1000.
        for (const FormatInfo& info : AllFormats()) {
            const QByteArray label = info.label.toUtf8();
            QTest::addRow("%s: to the end", label.data()) << info.format << -1;
            QTest::addRow("%s: stopped at once", label.data()) << info.format << 0;
            QTest::addRow("%s: stopped while reading", label.data()) << info.format << 200;
            QTest::addRow("%s: stopped while making items", label.data()) << info.format << 700;
            QTest::addRow("%s: stopped at the very end", label.data()) << info.format << 1000;
        }
    }
    void progressAndCancel() {
        QFETCH(QuizFormat, format);
        QFETCH(int, stopAt);
        QList<QuizItem> many;
        // Forty copies of the full item set give the import enough work to report many progress
        // steps.
        for (int n = 0; n < 40; ++n)
            many += EveryKindOfItem();
        const QByteArray data = ExportQuizData(many, format).data;
        QList<int> told;
        // The callback returns false to stop. With stopAt 0 the very first report stops the
        // import; with 1000 only the final report does.
        const ImportResult read = ImportQuizData(data, format, [&](int permille) {
            told.append(permille);
            return stopAt < 0 || permille < stopAt;
        });
        QVERIFY(!told.isEmpty());
        // Progress must start at 0 and rise strictly, so no figure is ever repeated.
        QCOMPARE(told.first(), 0);
        for (qsizetype i = 1; i < told.size(); ++i)
            QVERIFY2(told[i] > told[i - 1], qPrintable(QString("%1 after %2").arg(told[i]).arg(told[i - 1])));
        if (stopAt < 0) {
            QCOMPARE(told.last(), 1000);
            QCOMPARE(read.items.size(), many.size());
            QVERIFY(!read.report.cancelled);
            return;
        }
        // The last figure reported is the one that was answered with "stop".
        QVERIFY(told.last() >= stopAt);
        QVERIFY(told.size() == 1 || told[told.size() - 2] < stopAt); // nothing is told after the stop
        QVERIFY(read.report.cancelled);
        QVERIFY(read.items.isEmpty());
        QCOMPARE(read.report.added, 0);
        // A cancelled import leaves no notes and no items, so the summary states only that the
        // import was cancelled.
        QVERIFY(read.report.notes.isEmpty());
        QCOMPARE(ImportSummary(read.report), QString("The import was cancelled. Nothing was imported."));
    }

    void summary() {
        ImportReport report;
        report.added = 3;
        report.notes = {{4, NoteKind::Skipped, "Pick one", "no right answer"},
                        {9, NoteKind::Changed, "Which", "pictures and other media left out"},
                        {9, NoteKind::Changed, "Which", "superscripts and subscripts read as plain text"},
                        {12, NoteKind::Skipped, "Name it", "a question of the type \"essay\"; ..."}};
        QCOMPARE(ImportSummary(report),
                 QString("3 questions added.\n"
                         "Skipped (2):\n"
                         "  line 4 \"Pick one\": no right answer\n"
                         "  line 12 \"Name it\": a question of the type \"essay\"; ...\n"
                         "Changed (1):\n"
                         "  line 9 \"Which\": pictures and other media left out\n"
                         "  line 9 \"Which\": superscripts and subscripts read as plain text"));
        // With a limit of 1, only one note line is shown. Both headings are still printed, and the
        // three remaining notes are summed up in the last line.
        QCOMPARE(ImportSummary(report, 1), QString("3 questions added.\n"
                                                   "Skipped (2):\n"
                                                   "  line 4 \"Pick one\": no right answer\n"
                                                   "Changed (1):\n"
                                                   "... and 3 more note(s)."));
        report.error = "the XML is broken at line 2, column 1: oops";
        // With an error set, the first line starts with "Nothing was imported:" followed by the
        // error.
        QCOMPARE(ImportSummary(report).section('\n', 0, 0),
                 QString("Nothing was imported: the XML is broken at line 2, column 1: oops"));
    }
};

QTEST_GUILESS_MAIN(tst_QuizInterchange)
#include "tst_QuizInterchange.moc"
