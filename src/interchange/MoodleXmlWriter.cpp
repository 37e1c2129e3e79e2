/*
 * Writes outgoing items as a Moodle XML quiz into a byte array. WriteMoodleXml calls Start, then
 * Item for each item, then Finish, and first notes the items whose form changes. A statement
 * becomes a truefalse question with the answers "true" and "false". Any other item becomes a
 * single-answer multichoice question with four answers. Every text, name aside, is written as HTML
 * with format="html".
 */
#include "MoodleXmlFormat.h"

#include <QXmlStreamWriter>

namespace {

class MoodleWriter {
public:
    // The stream writes into the caller's array, which must outlive the writer. Auto formatting
    // indents the output.
    explicit MoodleWriter(QByteArray& bytes) : m_xml(&bytes) { m_xml.setAutoFormatting(true); }

    void Start() {
        m_xml.writeStartDocument();
        m_xml.writeStartElement("quiz");
    }

    void Item(const OutgoingItem& item) {
        const bool statement = item.kind == OutgoingKind::Statement;
        m_xml.writeStartElement("question");
        m_xml.writeAttribute("type", statement ? "truefalse" : "multichoice");
        const RichText question = WithGapText(item.question);
        m_xml.writeStartElement("name");
        // The question's name is its plain text with line breaks turned into spaces, shortened by
        // QuestionExcerpt.
        m_xml.writeTextElement("text", QuestionExcerpt(PlainFromRich(question, u" ")));
        m_xml.writeEndElement();
        Text("questiontext", HtmlFromRich(question));
        Text("generalfeedback", HtmlFromPages(item.reviews));
        m_xml.writeTextElement("defaultgrade", "1");
        // For a multichoice question, each wrong try costs a third of the grade.
        m_xml.writeTextElement("penalty", statement ? "1" : "0.3333333");
        m_xml.writeTextElement("hidden", "0");
        if (statement) {
            // Exactly one of the two answers gets fraction 100: "true" when the statement is true,
            // "false" otherwise.
            Answer(item.statementTrue, "true");
            Answer(!item.statementTrue, "false");
        } else {
            m_xml.writeTextElement("single", "true");
            // A static choice D keeps its place only when nothing is shuffled.
            m_xml.writeTextElement("shuffleanswers", item.staticChoiceD ? "0" : "1");
            m_xml.writeTextElement("answernumbering", "ABCD");
            // item.right is 1-based, so the choice at n == right alone gets 100. Each choice is
            // plain text turned into HTML.
            for (int n = 1; n <= 4; ++n)
                Answer(n == item.right, HtmlFromRich(RichFromPlain(item.choices[n - 1])));
        }
        m_xml.writeEndElement();
    }

    void Finish() { m_xml.writeEndDocument(); }

private:
    void Text(const QString& element, const QString& html) {
        m_xml.writeStartElement(element);
        m_xml.writeAttribute("format", "html");
        m_xml.writeTextElement("text", html);
        m_xml.writeEndElement();
    }

    void Answer(bool right, const QString& html) {
        m_xml.writeStartElement("answer");
        m_xml.writeAttribute("fraction", right ? "100" : "0");
        m_xml.writeAttribute("format", "html");
        m_xml.writeTextElement("text", html);
        // Every answer gets an empty HTML feedback element.
        Text("feedback", {});
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
};

} // namespace

QByteArray WriteMoodleXml(const QList<OutgoingItem>& items, QList<ReportNote>& notes) {
    QByteArray bytes;
    MoodleWriter writer(bytes);
    writer.Start();
    for (const OutgoingItem& item : items) {
        // Changes are noted before the item is written, and the item is written in any case.
        if (item.kind == OutgoingKind::Gap)
            NoteChange(notes, item,
                       QString("True/False item written as a multiple-choice question with the gap %1")
                           .arg(GapText));
        if (item.staticChoiceD)
            NoteChange(notes, item,
                       "static choice D written as the text it shows, with answer shuffling off");
        writer.Item(item);
    }
    writer.Finish();
    return bytes;
}
