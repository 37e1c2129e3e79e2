// Moodle XML: the documented example, a file shaped like Moodle's own export, broken files, and
// what we write for the question kinds Moodle has no twin of.
#include "InterchangeFixtures.h"
#include "QuizInterchange.h"

#include <QTest>

namespace {

// Finds the 1-based line of the first match by counting the newlines before it: a match on the
// third line has two before it and gives 3.
int LineOf(const QByteArray& text, const char* needle) {
    return int(text.left(text.indexOf(needle)).count('\n')) + 1;
}

// Same reason text as in the GIFT tests, so skipped types read alike in both formats.
QString OtherType(const QString& type) {
    return QString(
               "a question of the type \"%1\"; only multiple-choice and true/false questions are imported")
        .arg(type);
}

// Notes point at the line of each <question> element: 2 for the two-answer multichoice, 12 for the
// truefalse and 18 for the category.
const QByteArray DocumentedExample = R"(<quiz>
  <question type="multichoice">
    <name><text>Capital</text></name>
    <questiontext format="html"><text><![CDATA[<p>What is the capital of France?</p>]]></text></questiontext>
    <generalfeedback format="html"><text>Paris has been the capital since …</text></generalfeedback>
    <single>true</single>                <!-- one right answer -->
    <shuffleanswers>1</shuffleanswers>
    <answernumbering>abc</answernumbering>
    <answer fraction="100" format="html"><text>Paris</text><feedback><text>Right.</text></feedback></answer>
    <answer fraction="0" format="html"><text>Lyon</text></answer>
  </question>
  <question type="truefalse">
    <name><text>Sky</text></name>
    <questiontext format="html"><text>The sky is blue.</text></questiontext>
    <answer fraction="100"><text>true</text></answer>
    <answer fraction="0"><text>false</text></answer>
  </question>
  <question type="category"><category><text>$course$/Geography</text></category></question>
</quiz>
)";

// Shaped like Moodle's own export, with what such files carry beyond the two question types.
const QByteArray MoodleExport = R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
<!-- question: 0  -->
  <question type="category">
    <category>
      <text>$course$/top/Geography</text>
    </category>
    <info format="moodle_auto_format">
      <text></text>
    </info>
  </question>

<!-- question: 101  -->
  <question type="multichoice">
    <name>
      <text>Capital of France</text>
    </name>
    <questiontext format="html">
      <text><![CDATA[<p dir="ltr" style="text-align: left;">What is the <strong>capital</strong> of France?<br></p><p><img src="@@PLUGINFILE@@/paris.jpg" alt="" width="200"></p>]]></text>
      <file name="paris.jpg" path="/" encoding="base64">iVBORw0KGgo=</file>
    </questiontext>
    <generalfeedback format="html">
      <text><![CDATA[<p>Paris has been the capital since 987.</p>]]></text>
    </generalfeedback>
    <defaultgrade>1.0000000</defaultgrade>
    <penalty>0.3333333</penalty>
    <hidden>0</hidden>
    <idnumber></idnumber>
    <single>true</single>
    <shuffleanswers>true</shuffleanswers>
    <answernumbering>abc</answernumbering>
    <correctfeedback format="html">
      <text>Your answer is correct.</text>
    </correctfeedback>
    <incorrectfeedback format="html">
      <text>Your answer is incorrect.</text>
    </incorrectfeedback>
    <shownumcorrect/>
    <answer fraction="100" format="html">
      <text><![CDATA[<p>Paris</p>]]></text>
      <feedback format="html">
        <text><![CDATA[<p>Right.</p>]]></text>
      </feedback>
    </answer>
    <answer fraction="0" format="html">
      <text><![CDATA[<p><b>Lyon</b></p>]]></text>
      <feedback format="html">
        <text></text>
      </feedback>
    </answer>
    <answer fraction="0" format="html">
      <text>Marseille &amp; Nice</text>
      <feedback format="html"><text></text></feedback>
    </answer>
    <answer fraction="0" format="html">
      <text>Lille</text>
      <feedback format="html"><text></text></feedback>
    </answer>
  </question>

<!-- question: 102  -->
  <question type="truefalse">
    <name><text>Seine</text></name>
    <questiontext format="moodle_auto_format"><text>The Seine flows through Paris.</text></questiontext>
    <generalfeedback format="moodle_auto_format"><text></text></generalfeedback>
    <defaultgrade>1.0000000</defaultgrade>
    <penalty>1.0000000</penalty>
    <hidden>0</hidden>
    <answer fraction="100" format="moodle_auto_format">
      <text>true</text>
      <feedback format="html"><text>Yes, it does.</text></feedback>
    </answer>
    <answer fraction="0" format="moodle_auto_format">
      <text>false</text>
      <feedback format="html"><text></text></feedback>
    </answer>
  </question>

<!-- question: 103  -->
  <question type="multichoice">
    <name><text>Scandinavia</text></name>
    <questiontext format="html"><text>Which are Scandinavian countries?</text></questiontext>
    <single>false</single>
    <answer fraction="50"><text>Norway</text></answer>
    <answer fraction="50"><text>Sweden</text></answer>
    <answer fraction="-100"><text>Spain</text></answer>
    <answer fraction="-100"><text>Italy</text></answer>
  </question>

<!-- question: 104  -->
  <question type="multichoice">
    <name><text>Pi</text></name>
    <questiontext format="plain_text"><text>Which number is π rounded to two places?</text></questiontext>
    <single>true</single>
    <answer fraction="0"><text>3.12</text></answer>
    <answer fraction="0"><text>3.13</text></answer>
    <answer fraction="100.0000000"><text>3.14</text></answer>
    <answer fraction="0"><text>3.15</text></answer>
    <answer fraction="0"><text>3.16</text></answer>
  </question>

<!-- question: 105  -->
  <question type="shortanswer">
    <name><text>Spain</text></name>
    <questiontext format="html"><text>Name the capital of Spain.</text></questiontext>
    <answer fraction="100"><text>Madrid</text></answer>
  </question>

<!-- question: 106  -->
  <question type="essay">
    <name><text>Climate</text></name>
    <questiontext format="html"><text>Describe the climate of Norway.</text></questiontext>
  </question>
</quiz>
)";

} // namespace

class tst_MoodleXmlFormat : public QObject {
    Q_OBJECT
private slots:
    // The two-answer question is skipped for having too few choices and the category is skipped as
    // well, so only the statement becomes an item.
    void documentedExample() {
        const ImportResult read = ImportQuizData(DocumentedExample, QuizFormat::MoodleXml);
        QCOMPARE(read.items,
                 QList<QuizItem>{MakeItem("\"The sky is blue.\" is [ans].",
                                          {"true", "false", "false", "false"}, 1, {}, QuizItem::TrueFalse)});
        QCOMPARE(
            NoteLines(read.report.notes),
            QStringList(
                {"2 skipped: only 2 choice(s); an item needs four",
                 "12 changed: true/false statement (true) became the True/False item '\"...\" is [ans].'",
                 "18 skipped: a category, not a question"}));
    }

    void moodleExport() {
        const ImportResult read = ImportQuizData(MoodleExport, QuizFormat::MoodleXml);
        // In question 101 the paragraphs are dropped, <strong> becomes <b>, the picture is left
        // out, choices lose their markup and "&amp;" is decoded. The reviews hold the general
        // feedback and any answer feedback that is not empty, but not the correct and incorrect
        // feedback blocks. Question 102 has empty general feedback, so it gets only the Feedback
        // page, with no separator. Question 104 keeps 3.14 with the first three wrong answers, so
        // correct is 3, and its π becomes "?".
        const QList<QuizItem> expected{
            MakeItem("What is the <b>capital</b> of France?", {"Paris", "Lyon", "Marseille & Nice", "Lille"},
                     1,
                     "Paris has been the capital since 987.\r\n<separator>\r\n<header>Feedback</header>\r\n"
                     "Paris: Right."),
            MakeItem("\"The Seine flows through Paris.\" is [ans].", {"true", "false", "false", "false"}, 1,
                     "<header>Feedback</header>\r\nTrue: Yes, it does.", QuizItem::TrueFalse),
            MakeItem("Which number is ? rounded to two places?", {"3.12", "3.13", "3.14", "3.15"}, 3),
        };
        QCOMPARE(read.items, expected);
        // Gives the number of the line after a question's "<!-- question: N -->" comment, which is
        // the <question> element the note points to, followed by the space that precedes the
        // note's kind.
        const auto at = [](const char* comment) {
            return QString::number(LineOf(MoodleExport, comment) + 1) + " ";
        };
        // Notes follow file order, and several notes on one question share its line. For 101 the
        // choice formatting comes before the media, and for 104 the trimmed choice comes before
        // the replaced character. Questions 103, 105 and 106 are skipped.
        QCOMPARE(
            NoteLines(read.report.notes),
            QStringList({
                at("question: 0 ") + "skipped: a category, not a question",
                at("question: 101") + "changed: formatting of the choices left out; choices show plain text",
                at("question: 101") + "changed: pictures and other media left out",
                at("question: 102") +
                    "changed: true/false statement (true) became the True/False item '\"...\" is [ans].'",
                at("question: 103") + "skipped: several right answers; an item has exactly one",
                at("question: 104") +
                    "changed: 5 choices: kept the right one and the first three wrong ones; "
                    "left out \"3.16\"",
                at("question: 104") + "changed: characters Windows-1252 cannot hold were replaced: π",
                at("question: 105") + "skipped: " + OtherType("short answer"),
                at("question: 106") + "skipped: " + OtherType("essay"),
            }));
    }

    // A file that cannot be parsed, or whose root is not <quiz>, yields an error and neither items
    // nor notes.
    void brokenFilesAreNotRead_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        QTest::addRow("cut off") << DocumentedExample.left(DocumentedExample.size() / 2)
                                 << "the XML is broken at line 9";
        QTest::addRow("mismatched tag")
            << QByteArray("<quiz>\n<question type=\"multichoice\"></answer>\n</quiz>")
            << "the XML is broken at line 2";
        QTest::addRow("not a quiz") << QByteArray("<html><body>Quiz</body></html>")
                                    << "not a Moodle XML quiz: its root element is <html>";
        QTest::addRow("empty") << QByteArray() << "the XML is broken at line 1";
    }
    void brokenFilesAreNotRead() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        const ImportResult read = ImportQuizData(xml, QuizFormat::MoodleXml);
        QVERIFY(read.items.isEmpty());
        QVERIFY(read.report.notes.isEmpty());
        // Only the start of the error is fixed, and the actual text is printed if it does not
        // match.
        QVERIFY2(read.report.error.startsWith(error), qPrintable(read.report.error));
    }

    // Exports the gap item, the statement and the static item, in that order, so note positions 1
    // and 3 refer to the gap and static items.
    void writesWhatMoodleHolds() {
        const QList<QuizItem> items = EveryKindOfItem();
        const ExportedData written =
            ExportQuizData({items[GapItem], items[StatementItem], items[StaticItem]}, QuizFormat::MoodleXml);
        const QString xml = QString::fromUtf8(written.data);
        // The gap is written as five underscores inside a multiple-choice question.
        QVERIFY(xml.contains("<text>Paris is the capital of _____.</text>"));
        // The statement item goes out as a Moodle truefalse question, and no note is raised for
        // it.
        QVERIFY(xml.contains("<question type=\"truefalse\">"));
        // Exactly one question, the static item, gets answer shuffling turned off; the others do
        // not carry this value.
        QCOMPARE(xml.count("<shuffleanswers>0</shuffleanswers>"), 1);
        QCOMPARE(NoteLines(written.report.notes),
                 QStringList(
                     {"1 changed: True/False item written as a multiple-choice question with the gap _____",
                      "3 changed: static choice D written as the text it shows, with answer shuffling off"}));
    }
};

QTEST_GUILESS_MAIN(tst_MoodleXmlFormat)
#include "tst_MoodleXmlFormat.moc"
