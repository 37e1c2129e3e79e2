// The format of a file to import comes from its suffix, or from its content where the suffix is
// shared or unknown; the dialog's filter only decides what nothing else can.
#include "FormatDetection.h"

#include <QTest>

// Registering both types lets QTest hold a format, and an optional format, in its data columns.
Q_DECLARE_METATYPE(QuizFormat)
Q_DECLARE_METATYPE(std::optional<QuizFormat>)

namespace {
// Aiken has a question line, lettered choices and an ANSWER line but no braces, so content alone
// can tell it apart from the GIFT sample.
const QByteArray Aiken = "Which planet is largest?\nA. Mars\nB. Jupiter\nC. Venus\nD. Earth\nANSWER: B\n";
const QByteArray Gift = "::Q1:: Which planet is largest? {=Jupiter ~Mars ~Venus ~Earth}\n\n"
                        "The sky is blue. {T}\n";
// The answers open on one line and close lines later, after a comment line, so GIFT must be
// recognised without a whole brace pair on a single line.
const QByteArray GiftMultiline = "// made by hand\nWhich planet is largest? {\n  =Jupiter\n  ~Mars\n}\n";
const QByteArray Moodle = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz></quiz>\n";
// Begins with the UTF-8 byte order mark, so the content check has to look past it to reach the
// comma-separated header.
const QByteArray Csv = "\xEF\xBB\xBFquestion,A,B,C,D,correct\nPick,a,b,c,d,A\n";
const QByteArray Tsv = "Question\tA\tB\tC\tD\tCorrect\tReviews\nPick\ta\tb\tc\td\tA\t\n";
// Serves both as the "all files" filter and as the result when no format can be found.
constexpr std::optional<QuizFormat> None;

// Re-encodes the UTF-8 sample as two-byte UTF-16 code units behind an FF FE byte order mark, for
// the row whose suffix gives no hint.
QByteArray Utf16WithMark(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}
} // namespace

class tst_FormatDetection : public QObject {
    Q_OBJECT
private slots:
    // Rows are grouped by the rule that decides: a suffix owned by one format, then shared or
    // unknown suffixes read by content, then content that says nothing.
    void detect_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<QuizFormat>>("filter");
        QTest::addColumn<std::optional<QuizFormat>>("expected");
        // The suffix of one format decides, whatever the filter.
        QTest::addRow(".gift under the Aiken filter")
            << "q.gift" << Gift << std::optional(QuizFormat::Aiken) << std::optional(QuizFormat::Gift);
        QTest::addRow(".GIFT in capitals") << "Q.GIFT" << Gift << None << std::optional(QuizFormat::Gift);
        // The CSV filter loses to the .xml suffix.
        QTest::addRow(".xml") << "q.xml" << Moodle << std::optional(QuizFormat::Csv)
                              << std::optional(QuizFormat::MoodleXml);
        QTest::addRow(".csv") << "q.csv" << Csv << None << std::optional(QuizFormat::Csv);
        QTest::addRow(".tab") << "q.tab" << Tsv << None << std::optional(QuizFormat::Tsv);
        // ".txt" is shared: the content decides, whatever the filter.
        QTest::addRow(".txt holding GIFT under the Aiken filter")
            << "q.txt" << Gift << std::optional(QuizFormat::Aiken) << std::optional(QuizFormat::Gift);
        QTest::addRow(".txt holding GIFT answers over lines")
            << "q.txt" << GiftMultiline << None << std::optional(QuizFormat::Gift);
        QTest::addRow(".txt holding Aiken under the GIFT filter")
            << "q.txt" << Aiken << std::optional(QuizFormat::Gift) << std::optional(QuizFormat::Aiken);
        // Braces inside an Aiken question must not tip the content check towards GIFT.
        QTest::addRow("Aiken with braces in a question")
            << "q.txt" << QByteArray("Is {=x} valid?\nA. yes\nB. no\nC. maybe\nD. never\nANSWER: A\n") << None
            << std::optional(QuizFormat::Aiken);
        QTest::addRow(".txt holding a TSV table") << "q.txt" << Tsv << None << std::optional(QuizFormat::Tsv);
        QTest::addRow("no suffix, Moodle XML")
            << "quiz" << Moodle << None << std::optional(QuizFormat::MoodleXml);
        // Semicolons as separators still count as CSV.
        QTest::addRow("unknown suffix, CSV with semicolons")
            << "q.dat" << QByteArray("question;A;B;C;D;correct\n") << None << std::optional(QuizFormat::Csv);
        QTest::addRow("unknown suffix, GIFT in UTF-16")
            << "q.quiz" << Utf16WithMark(Gift) << None << std::optional(QuizFormat::Gift);
        // Content that tells nothing: the filter's format, else the suffix's usual one.
        QTest::addRow("empty .txt under the GIFT filter")
            << "q.txt" << QByteArray() << std::optional(QuizFormat::Gift) << std::optional(QuizFormat::Gift);
        // With neither a filter nor telling content, .txt falls back to Aiken as its usual format.
        QTest::addRow("empty .txt under all files")
            << "q.txt" << QByteArray() << None << std::optional(QuizFormat::Aiken);
        QTest::addRow("unknown suffix and content") << "notes.md" << QByteArray("# Notes\n") << None << None;
        // The filter fills the gap only when suffix and content both give nothing.
        QTest::addRow("unknown suffix, the filter decides")
            << "notes.md" << QByteArray("# Notes\n") << std::optional(QuizFormat::Csv)
            << std::optional(QuizFormat::Csv);
    }
    void detect() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(std::optional<QuizFormat>, filter);
        QFETCH(std::optional<QuizFormat>, expected);
        // The directory in front means the suffix has to be taken from the end of a full path.
        QCOMPARE(DetectImportFormat("/home/me/" + name, content, filter), expected);
    }

    void filters() {
        QCOMPARE(FormatOfFilter("GIFT (*.gift *.txt)"), std::optional(QuizFormat::Gift));
        // The combined filter names several formats, so it yields none and leaves the choice to
        // suffix and content.
        QCOMPARE(FormatOfFilter(AllSupportedFilter()), None);
        // The text is compared exactly; both .tsv and .tab appear for TSV.
        QCOMPARE(AllSupportedFilter(), QString("All supported files (*.txt *.gift *.xml *.csv *.tsv *.tab)"));
    }
};

QTEST_GUILESS_MAIN(tst_FormatDetection)
#include "tst_FormatDetection.moc"
