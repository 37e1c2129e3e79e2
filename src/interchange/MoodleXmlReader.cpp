/*
 * Reads Moodle XML bytes into foreign questions with a streaming XML reader. Run checks that the
 * root is <quiz>, ReadQuiz walks its children and reports progress, ReadQuestion gathers each
 * <question>'s raw texts and answers into an XmlQuestion, and Add parses those texts with ReadHtml
 * into a ForeignQuestion. Categories, and true/false questions where neither word has full credit,
 * become skipped notes. Other unknown types pass on as ForeignKind::Other with a display name. An
 * XML error found anywhere discards everything read so far and leaves only the error with its
 * position.
 */
#include "MoodleXmlFormat.h"

#include "HtmlReader.h"

#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

namespace {

// Moodle writes 100 or 100.0000000 for full credit.
constexpr double FullCredit = 99.9999;

// Display names for Moodle types that pass on as ForeignKind::Other. A type missing here is shown
// by its attribute value as written, and a missing attribute is shown as "untyped".
const QHash<QString, QString> TypeNames{
    {"shortanswer", "short answer"},       {"multianswer", "cloze"},
    {"gapselect", "select missing words"}, {"ddwtos", "drag and drop"},
    {"calculatedmulti", "calculated"},     {"calculatedsimple", "calculated"},
    {"randomsamatch", "random matching"}};

struct XmlText {
    QString text;
    HtmlDialect dialect = HtmlDialect::Html;
    bool hasFiles = false; // pictures attached to the text
};

// An absent or unknown format gives the fallback, which is Html for question text and feedback and
// AutoFormat for answers. Markdown is read as plain text.
HtmlDialect DialectOf(QStringView format, HtmlDialect fallback) {
    if (format == u"html")
        return HtmlDialect::Html;
    if (format == u"moodle_auto_format")
        return HtmlDialect::AutoFormat;
    if (format == u"plain_text" || format == u"markdown")
        return HtmlDialect::Plain;
    return fallback;
}

struct XmlAnswer {
    double fraction = 0;
    XmlText text;
    XmlText feedback;
};

struct XmlQuestion {
    // The line of the <question> start tag, carried onto every note and question made from it.
    int line = 0;
    QString type;
    XmlText question;
    XmlText generalFeedback;
    QList<XmlAnswer> answers;
};

class MoodleReader {
public:
    MoodleReader(const QByteArray& bytes, ImportProgress& progress)
        : m_xml(bytes), m_size(bytes.size()), m_progress(progress) {}

    ReadResult Run() {
        if (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"quiz")
                m_result.error = QString("not a Moodle XML quiz: its root element is <%1>").arg(m_xml.name());
            else
                ReadQuiz();
        }
        // This check runs after ReadQuiz, so an error met halfway also wipes the questions and
        // notes already gathered, and the caller gets only the error.
        if (m_xml.hasError()) {
            m_result = {};
            m_result.error = QString("the XML is broken at line %1, column %2: %3")
                                 .arg(m_xml.lineNumber())
                                 .arg(m_xml.columnNumber())
                                 .arg(m_xml.errorString());
        }
        return m_result;
    }

private:
    void ReadQuiz() {
        while (m_xml.readNextStartElement()) {
            // Progress is the reader's byte offset over the input size. When Step returns false,
            // the result is cleared and reading stops, leaving neither questions nor an error.
            if (!m_progress.Step(m_xml.characterOffset(), m_size)) {
                m_result = {};
                return;
            }
            // Any other child of <quiz> is skipped whole, together with its subtree.
            if (m_xml.name() == u"question")
                ReadQuestion();
            else
                m_xml.skipCurrentElement();
        }
    }

    void ReadQuestion() {
        XmlQuestion read;
        // Taken before the children are read, because reading them moves the reader's line.
        read.line = int(m_xml.lineNumber());
        read.type = m_xml.attributes().value("type").toString();
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"questiontext")
                read.question = ReadText(HtmlDialect::Html);
            else if (name == u"generalfeedback")
                read.generalFeedback = ReadText(HtmlDialect::Html);
            else if (name == u"answer")
                read.answers.append(ReadAnswer());
            else
                m_xml.skipCurrentElement();
        }
        // A question cut short by an XML error is not added. Run then clears the whole result
        // anyway.
        if (!m_xml.hasError())
            Add(read);
    }

    // An element holding <text> and perhaps <file>s.
    XmlText ReadText(HtmlDialect fallback) {
        XmlText text;
        text.dialect = DialectOf(m_xml.attributes().value("format"), fallback);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text")
                text.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else {
                text.hasFiles |= m_xml.name() == u"file";
                m_xml.skipCurrentElement();
            }
        }
        return text;
    }

    XmlAnswer ReadAnswer() {
        XmlAnswer answer;
        bool ok = false;
        // Uses the C locale, so "33.33333" parses with a dot whatever the system locale.
        // Surrounding blanks are allowed, and a missing or unreadable fraction counts as no
        // credit.
        answer.fraction = QLocale::c().toDouble(m_xml.attributes().value("fraction").trimmed(), &ok);
        if (!ok)
            answer.fraction = 0;
        // Unlike question text, an answer carries its format on <answer> itself and falls back to
        // AutoFormat.
        answer.text.dialect = DialectOf(m_xml.attributes().value("format"), HtmlDialect::AutoFormat);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text") {
                answer.text.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (m_xml.name() == u"feedback") {
                answer.feedback = ReadText(HtmlDialect::Html);
            } else {
                answer.text.hasFiles |= m_xml.name() == u"file";
                m_xml.skipCurrentElement();
            }
        }
        return answer;
    }

    // Every text parsed for a question, feedback included, adds its lost pictures and flattened
    // scripts to the question's flags, so one lossy answer marks the whole question.
    QList<RichPage> Pages(const XmlText& text, ForeignQuestion& question) {
        const HtmlContent content = ReadHtml(text.text, text.dialect);
        question.droppedPictures |= content.droppedPictures || text.hasFiles;
        question.flattenedScripts |= content.flattenedScripts;
        return content.pages;
    }

    RichText Rich(const XmlText& text, ForeignQuestion& question) {
        return FlattenPages(Pages(text, question));
    }

    // The question text is parsed before the type is checked, because a category's note takes its
    // excerpt from it.
    void Add(const XmlQuestion& read) {
        ForeignQuestion question;
        question.line = read.line;
        question.question = Rich(read.question, question);
        if (read.type == u"category") {
            const QString category = QuestionExcerpt(PlainFromRich(question.question));
            m_result.notes.append({read.line, NoteKind::Skipped, category, "a category, not a question"});
            return;
        }
        question.generalFeedback = Pages(read.generalFeedback, question);
        if (read.type == u"truefalse")
            return AddStatement(read, question);
        // For example, "shortanswer" becomes "short answer" and "essay" stays "essay". Later rules
        // decide what to report for these.
        if (read.type != u"multichoice") {
            question.kind = ForeignKind::Other;
            question.typeName =
                TypeNames.value(read.type, read.type.isEmpty() ? QString("untyped") : read.type);
            m_result.questions.append(question);
            return;
        }
        // Answers keep their file order. An answer is correct at a fraction of FullCredit or more,
        // so several answers can be correct and a 50 answer is not. The fraction is carried along
        // as well.
        for (const XmlAnswer& answer : read.answers)
            question.answers.append({Rich(answer.text, question), answer.fraction >= FullCredit,
                                     answer.fraction, Rich(answer.feedback, question)});
        m_result.questions.append(question);
    }

    // Only answers whose text reads "true" or "false" after trimming and lowercasing count, so
    // "True " matches. A repeated word replaces that side's earlier feedback, and if both words
    // have full credit, the later one decides.
    void AddStatement(const XmlQuestion& read, ForeignQuestion& question) {
        question.kind = ForeignKind::Statement;
        std::optional<bool> statementTrue;
        for (const XmlAnswer& answer : read.answers) {
            const QString word = PlainFromRich(Rich(answer.text, question)).trimmed().toLower();
            if (word != u"true" && word != u"false")
                continue;
            (word == u"true" ? question.feedbackOnTrue : question.feedbackOnFalse) =
                Rich(answer.feedback, question);
            if (answer.fraction >= FullCredit)
                statementTrue = word == u"true";
        }
        // A true/false question with no fully credited word is skipped with a note, rather than
        // being passed on as Other.
        if (!statementTrue) {
            m_result.notes.append({read.line, NoteKind::Skipped,
                                   QuestionExcerpt(PlainFromRich(question.question)),
                                   "neither \"true\" nor \"false\" has full credit"});
            return;
        }
        question.statementTrue = *statementTrue;
        m_result.questions.append(question);
    }

    QXmlStreamReader m_xml;
    // The input size, used as the denominator for progress.
    qint64 m_size = 0;
    ImportProgress& m_progress;
    ReadResult m_result;
};

} // namespace

// For callers that do not follow progress.
ReadResult ReadMoodleXml(const QByteArray& bytes) {
    ImportProgress unwatched;
    return ReadMoodleXml(bytes, unwatched);
}

ReadResult ReadMoodleXml(const QByteArray& bytes, ImportProgress& progress) {
    // The reader consumes its stream, so each MoodleReader is run once.
    return MoodleReader(bytes, progress).Run();
}
