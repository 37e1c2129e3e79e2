/*
 * Reads GIFT text into foreign questions and report notes. The text is first split into blocks at
 * blank lines. Each block then goes through a QuestionReader, which strips an optional name and
 * format marker, finds the single brace pair of answers and builds the question text, with a gap
 * mark where text follows the braces. The answers decide the kind: true/false words make a
 * statement, "=" and "~" answers make choices, and essay, numerical, matching and short-answer
 * forms are appended with kind Other so they can be reported. A block that cannot be read becomes
 * a Skipped note carrying the block's first line and an excerpt.
 */
#include "GiftFormat.h"

#include "GiftSyntax.h"
#include "HtmlReader.h"
#include "SourceText.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Matched only at the very start of what remains after the name; the captured word picks the
// dialect in DialectOf.
const QRegularExpression FormatMarker(R"(^\s*\[(html|moodle|plain|markdown)\])",
                                      QRegularExpression::CaseInsensitiveOption);

struct Block {
    int line = 0;
    QString text;
};

// Questions are the runs of lines between blank lines; comment lines belong to no question.
QList<Block> SplitBlocks(const QString& text) {
    QList<Block> blocks;
    std::optional<Block> current;
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        // A comment line is dropped without ending the block, so a question continues across it.
        if (trimmed.startsWith(u"//"))
            continue;
        if (trimmed.isEmpty()) {
            if (current)
                blocks.append(*current);
            current.reset();
        } else if (current) {
            current->text += '\n' + lines[i];
        } else {
            // The block keeps its first line, counted from 1, for notes.
            current = Block{int(i + 1), lines[i]};
        }
    }
    // The last block has no blank line after it to close it.
    if (current)
        blocks.append(*current);
    return blocks;
}

HtmlDialect DialectOf(const QString& marker) {
    const QString name = marker.toLower();
    if (name == u"html")
        return HtmlDialect::Html;
    if (name == u"plain" || name == u"markdown")
        return HtmlDialect::Plain;
    // The only other marker the pattern allows is "moodle", which keeps auto-format, as does
    // having no marker at all.
    return HtmlDialect::AutoFormat;
}

class QuestionReader {
public:
    QuestionReader(const Block& block, ReadResult& result) : m_block(block), m_result(result) {
        m_question.line = block.line;
    }

    void Run() {
        QStringView rest = QStringView(m_block.text).trimmed();
        // m_excerptSource follows the text that remains at each stage, so a Skip note quotes the
        // part that was being read.
        m_excerptSource = rest;
        if (rest.startsWith(u"$CATEGORY:", Qt::CaseInsensitive))
            return Skip("a category, not a question");
        if (rest.startsWith(u"::")) {
            // Searching from 2 passes over the opening "::"; the name itself is dropped.
            const qsizetype end = FindUnescaped(rest, u"::", 2);
            if (end < 0)
                return Skip("the name has no closing \"::\"");
            rest = rest.sliced(end + 2);
            m_excerptSource = rest;
        }
        if (const QRegularExpressionMatch marker = FormatMarker.match(rest); marker.hasMatch()) {
            m_dialect = DialectOf(marker.captured(1));
            rest = rest.sliced(marker.capturedEnd());
            m_excerptSource = rest;
        }
        const qsizetype open = FindUnescaped(rest, u"{");
        if (open < 0)
            return Skip("no answers in braces: a description, not a question");
        // From here on an excerpt is only the question text before the brace.
        m_excerptSource = rest.first(open);
        const qsizetype close = FindUnescaped(rest, u"}", open + 1);
        if (close < 0)
            return Skip("the \"{\" of the answers has no closing \"}\"");
        const QStringView inner = rest.sliced(open + 1, close - open - 1);
        // Nested braces are refused rather than matched, so "{a {b} c}" is skipped.
        if (FindUnescaped(inner, u"{") >= 0)
            return Skip("a \"{\" inside the answers (write \\{ for the character)");
        const QStringView after = rest.sliced(close + 1);
        if (FindUnescaped(after, u"{") >= 0)
            return Skip("more than one set of answers in braces");
        // Non-blank text after the closing brace puts the answers inside the sentence: "The {=sky
        // ~sea} is blue." gives "The " + GapMark + " is blue.".
        const bool gap = !after.trimmed().isEmpty();
        m_question.question =
            Rich(rest.first(open).toString() + (gap ? GapMark + after.toString() : QString()));
        // A statement or a choice question is appended here; Other has already appended itself,
        // and Skip appends nothing.
        if (ReadAnswers(inner))
            m_result.questions.append(m_question);
    }

private:
    QList<RichPage> Pages(QStringView raw) {
        // Picture and script flags from every piece read (question, answers, feedback) accumulate
        // on the question.
        const HtmlContent content = ReadHtml(GiftUnescape(raw), m_dialect);
        m_question.droppedPictures |= content.droppedPictures;
        m_question.flattenedScripts |= content.flattenedScripts;
        return content.pages;
    }

    RichText Rich(QStringView raw) { return FlattenPages(Pages(raw)); }

    // False when the question was skipped.
    bool ReadAnswers(QStringView inner) {
        // General feedback after "####" is cut off first, so the "#" characters in it are not
        // taken as answer feedback.
        const qsizetype general = FindUnescaped(inner, u"####");
        if (general >= 0) {
            m_question.generalFeedback = Pages(inner.sliced(general + 4));
            inner = inner.first(general);
        }
        const QStringView body = inner.trimmed();
        // An empty brace is an essay, and a leading "#" marks a numerical question.
        if (body.isEmpty())
            return Other("essay");
        if (body.startsWith(u'#'))
            return Other("numerical");
        const qsizetype hash = FindUnescaped(body, u"#");
        // Only the text before the first unescaped "#" is compared, so "{T#wrong#right}" reads as
        // TRUE with feedback.
        const QString word = (hash < 0 ? body : body.first(hash)).trimmed().toString().toUpper();
        if (word == u"T" || word == u"TRUE" || word == u"F" || word == u"FALSE") {
            ReadStatement(word.startsWith(u'T'), hash < 0 ? QStringView() : body.sliced(hash + 1));
            return true;
        }
        return ReadChoices(body);
    }

    // "#feedback if wrong#feedback if right"
    void ReadStatement(bool statementTrue, QStringView feedback) {
        m_question.kind = ForeignKind::Statement;
        m_question.statementTrue = statementTrue;
        const qsizetype split = FindUnescaped(feedback, u"#");
        // GIFT gives the wrong-answer feedback first, and it is stored by the answer chosen: for
        // {TRUE#no#yes}, choosing true gets "yes" and choosing false gets "no".
        const RichText onWrong = Rich(split < 0 ? feedback : feedback.first(split));
        const RichText onRight = split < 0 ? RichText() : Rich(feedback.sliced(split + 1));
        m_question.feedbackOnTrue = statementTrue ? onRight : onWrong;
        m_question.feedbackOnFalse = statementTrue ? onWrong : onRight;
    }

    bool ReadChoices(QStringView body) {
        QList<qsizetype> starts;
        for (qsizetype i = 0; i < body.size(); ++i) {
            // A backslash skips the next character, so "\=" and "\~" do not start answers.
            if (body[i] == u'\\')
                ++i;
            else if (body[i] == u'=' || body[i] == u'~')
                starts.append(i);
        }
        // Text before the first "=" or "~" means the brace holds no list of answers.
        if (starts.isEmpty() || !body.first(starts.first()).trimmed().isEmpty()) {
            Skip("the answers must each start with \"=\" or \"~\"");
            return false;
        }
        bool matching = false;
        bool anyWrong = false;
        for (qsizetype k = 0; k < starts.size(); ++k) {
            const qsizetype end = k + 1 < starts.size() ? starts[k + 1] : body.size();
            const bool equals = body[starts[k]] == u'=';
            QStringView answer = body.sliced(starts[k] + 1, end - starts[k] - 1).trimmed();
            std::optional<double> weight;
            if (answer.startsWith(u'%')) {
                const qsizetype close = answer.indexOf(u'%', 1);
                bool ok = false;
                // The weight is read in the C locale, so "%33.3%" parses with a point; an
                // unreadable weight leaves the "%" in the answer text.
                const double value = close > 0 ? QLocale::c().toDouble(answer.sliced(1, close - 1), &ok) : 0;
                if (ok) {
                    weight = value;
                    answer = answer.sliced(close + 1);
                }
            }
            const qsizetype hash = FindUnescaped(answer, u"#");
            const QStringView text = hash < 0 ? answer : answer.first(hash);
            matching |= equals && text.contains(u"->");
            anyWrong |= !equals;
            ForeignAnswer read;
            read.text = Rich(text.trimmed());
            read.feedback = hash < 0 ? RichText() : Rich(answer.sliced(hash + 1));
            // Without a weight, "=" gives 100 and "~" gives 0; only a credit of 100 or more marks
            // an answer right, so "~%50%" is partial credit on a wrong answer.
            read.credit = weight.value_or(equals ? 100 : 0);
            read.right = read.credit >= 100;
            m_question.answers.append(read);
        }
        // A "->" in an "=" answer makes a matching question; with no "~" answer at all it is short
        // answer.
        if (matching)
            return Other("matching");
        if (!anyWrong)
            return Other("short answer");
        return true;
    }

    bool Other(const QString& type) {
        m_question.kind = ForeignKind::Other;
        m_question.typeName = type;
        m_result.questions.append(m_question);
        // Returns false so that Run does not append the question a second time.
        return false;
    }

    void Skip(const QString& reason) {
        // The excerpt is read in the question's dialect, so markup and escapes do not show in the
        // note.
        const QString excerpt =
            PlainFromRich(FlattenPages(ReadHtml(GiftUnescape(m_excerptSource), m_dialect).pages));
        m_result.notes.append({m_block.line, NoteKind::Skipped, QuestionExcerpt(excerpt), reason});
    }

    const Block& m_block;
    ReadResult& m_result;
    ForeignQuestion m_question;
    HtmlDialect m_dialect = HtmlDialect::AutoFormat;
    QStringView m_excerptSource;
};

} // namespace

ReadResult ReadGift(const QString& text) {
    ImportProgress unwatched;
    return ReadGift(text, unwatched);
}

ReadResult ReadGift(const QString& text, ImportProgress& progress) {
    ReadResult result;
    const QList<Block> blocks = SplitBlocks(text);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // A refused step abandons the whole read and returns an empty result, notes included.
        if (!progress.Step(i, blocks.size()))
            return {};
        QuestionReader(blocks[i], result).Run();
    }
    return result;
}
