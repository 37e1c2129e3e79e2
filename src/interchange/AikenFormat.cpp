/*
 * Reads and writes quiz questions in the Aiken plain-text format. Reading runs AikenReader line by
 * line as a small state machine. One pending question collects its text lines and choices until an
 * ANSWER line finishes it, or until a blank line or the end of text skips it with a note.
 * WriteAiken goes the other way: it notes each loss for an OutgoingItem, then prints the question
 * on one line, the lettered choices and the ANSWER line.
 */
#include "AikenFormat.h"

#include "SourceText.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The blank after the letter is optional ("A)Paris"), as other quiz tools read Aiken.
const QRegularExpression ChoiceLine(R"(^([A-Z])[.)]\s*(.*)$)");
// Case-sensitive: only an upper-case ANSWER ends a question. Lines are trimmed before matching.
const QRegularExpression AnswerLine(R"(^ANSWER\s*:(.*)$)");
// Answer letters may be separated by blanks, commas or semicolons, so "a, c" after upper-casing
// splits into A and C.
const QRegularExpression LetterSeparators(R"([\s,;]+)");

struct PendingQuestion {
    int line = 0;
    QStringList question;
    QList<std::pair<QChar, QString>> choices;
    // Once set, later choice and text lines are ignored, and the question is skipped with this
    // reason when it ends.
    QString broken; // why the question cannot be read, once a line does not fit
};

class AikenReader {
public:
    ReadResult Run(const QString& text, ImportProgress& progress) {
        const QStringList lines = SplitLines(text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A cancelled Step returns an empty result, discarding the questions already read.
            if (!progress.Step(i, lines.size()))
                return {};
            Line(int(i + 1), lines[i].trimmed());
        }
        // A question still open at the end of the text had no ANSWER line.
        if (m_pending)
            SkipUnanswered();
        return m_result;
    }

private:
    void Line(int number, const QString& text) {
        // A blank line ends a question. If no ANSWER line came before it, the question is skipped.
        if (text.isEmpty()) {
            if (m_pending)
                SkipUnanswered();
            return;
        }
        if (!m_pending) {
            m_pending = PendingQuestion{number, {text}, {}, {}};
            return;
        }
        // The ANSWER line is tested before the broken check, so a broken question still ends at
        // its ANSWER line and is skipped there rather than swallowing the next question.
        if (const QRegularExpressionMatch answer = AnswerLine.match(text); answer.hasMatch()) {
            Finish(answer.captured(1));
            return;
        }
        if (!m_pending->broken.isEmpty())
            return;
        if (const QRegularExpressionMatch choice = ChoiceLine.match(text); choice.hasMatch()) {
            m_pending->choices.append({choice.captured(1)[0], choice.captured(2)});
            return;
        }
        // Lines before the first choice continue the question text. After a choice, a line that is
        // not a choice breaks the question.
        if (m_pending->choices.isEmpty())
            m_pending->question.append(text);
        else
            m_pending->broken = QString("line %1 is neither a choice nor the ANSWER line").arg(number);
    }

    // Example: "Capital?", "A) Paris", "B. Rome", "ANSWER: A" gives two answers, with Paris right
    // at credit 100 and Rome at 0.
    void Finish(const QString& answerText) {
        if (!m_pending->broken.isEmpty())
            return Skip(m_pending->broken);
        const QStringList letters =
            answerText.trimmed().toUpper().split(LetterSeparators, Qt::SkipEmptyParts);
        ForeignQuestion question;
        question.line = m_pending->line;
        question.question = RichFromPlain(m_pending->question.join('\n'));
        for (const auto& choice : m_pending->choices) {
            const auto& [letter, text] = choice;
            // The duplicate check runs per choice, so "A. x" given twice skips the whole question.
            if (std::count_if(m_pending->choices.begin(), m_pending->choices.end(),
                              [&](const auto& other) { return other.first == choice.first; }) > 1)
                return Skip(QString("choice %1 is given twice").arg(letter));
            question.answers.append({RichFromPlain(text), letters.contains(QString(letter)), 0, {}});
            if (question.answers.last().right)
                question.answers.last().credit = 100;
        }
        // Checked after the answers are built, but before anything is stored.
        if (letters.isEmpty())
            return Skip("the ANSWER line names no letter");
        // Every named letter must be one of the choices. "ANSWER: D" with only A to C is skipped.
        // Several valid letters all become right answers.
        for (const QString& letter : letters) {
            const bool known =
                std::any_of(m_pending->choices.begin(), m_pending->choices.end(),
                            [&](const auto& choice) { return QString(choice.first) == letter; });
            if (!known)
                return Skip(QString("the ANSWER line names %1, which is not a choice").arg(letter));
        }
        m_result.questions.append(question);
        m_pending.reset();
    }

    void SkipUnanswered() {
        Skip(m_pending->broken.isEmpty() ? QString("no ANSWER line") : m_pending->broken);
    }

    void Skip(const QString& reason) {
        // The note carries the line where the question began and an excerpt of its text lines
        // joined by blanks.
        m_result.notes.append(
            {m_pending->line, NoteKind::Skipped, QuestionExcerpt(m_pending->question.join(' ')), reason});
        m_pending.reset();
    }

    ReadResult m_result;
    std::optional<PendingQuestion> m_pending;
};

// One line of text: Aiken has no line breaks inside a question or a choice.
QString OneLine(const QString& text) {
    // "\r\n" is replaced first so a Windows break becomes one blank, not two. simplified() then
    // collapses runs of blanks and trims the ends.
    return QString(text).replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ').simplified();
}

} // namespace

ReadResult ReadAiken(const QString& text) {
    ImportProgress unwatched;
    return ReadAiken(text, unwatched);
}

ReadResult ReadAiken(const QString& text, ImportProgress& progress) {
    return AikenReader().Run(text, progress);
}

QByteArray WriteAiken(const QList<OutgoingItem>& items, QList<ReportNote>& notes) {
    QString out;
    for (const OutgoingItem& item : items) {
        // The gap mark is turned into its visible text before the plain form is checked and
        // written.
        const RichText question = WithGapText(item.question);
        if (HasFormatting(question))
            NoteChange(notes, item, "formatting of the question left out (Aiken is plain text)");
        if (PlainFromRich(question).trimmed().contains('\n'))
            NoteChange(notes, item, "line breaks of the question became blanks");
        if (!item.reviews.isEmpty())
            NoteChange(notes, item, "reviews left out (Aiken has no feedback)");
        if (item.kind == OutgoingKind::Gap)
            NoteChange(notes, item,
                       QString("True/False item written as a multiple-choice question with the gap %1")
                           .arg(GapText));
        if (item.staticChoiceD)
            NoteChange(notes, item, "static choice D written as the text it shows");

        out += OneLine(PlainFromRich(question)) + '\n';
        if (item.kind == OutgoingKind::Statement) {
            out += "A. True\nB. False\n";
            // A statement is written with the choices True and False: ANSWER A if the statement is
            // true, B otherwise.
            out += QString("ANSWER: %1\n\n").arg(item.statementTrue ? 'A' : 'B');
            continue;
        }
        for (int n = 1; n <= 4; ++n)
            out += QString("%1. %2\n").arg(QChar('A' + n - 1)).arg(OneLine(item.choices[n - 1]));
        // right runs from 1 to 4, so right 3 is written as "ANSWER: C".
        out += QString("ANSWER: %1\n\n").arg(QChar('A' + item.right - 1));
    }
    return out.toUtf8();
}
