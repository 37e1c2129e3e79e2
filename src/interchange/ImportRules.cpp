/*
 * Turns each ForeignQuestion a format reader produced into a QuizItem, or into nothing, and checks
 * finished items before they are stored. ItemFromQuestion dispatches on the question's kind to
 * StatementItem or MultipleChoiceItem, which build the question markup, the four choices and the
 * reviews text. AcceptItem later checks for emptiness and storable length and rewrites the texts
 * in place. Every skip or change goes through a Notes object bound to one question's line and
 * excerpt, so all notes of that question share its position.
 */
#include "ImportRules.h"

#include "DatabaseFile.h"
#include "ItemContentTags.h"
#include "StorableText.h"

#include <QSet>

namespace {

// Placed between review blocks by ReviewsFrom, so each page after the first starts after this
// separator.
constexpr char PageBreak[] = "\r\n<separator>\r\n";
constexpr QChar BrokenBar(0x00A6); // "¦": a "|" in a question would be a line break
// Every item has exactly this many choices: MultipleChoiceItem skips fewer and cuts more down to
// it, and AcceptItem checks each of them.
constexpr int ChoicesPerItem = 4;

// Appends notes to a caller's list, each stamped with the same line and question excerpt; it holds
// a reference, so the list must outlive it.
class Notes {
public:
    Notes(QList<ReportNote>& notes, int line, const QString& question)
        : m_notes(notes), m_line(line), m_question(QuestionExcerpt(question)) {}

    void Skip(const QString& reason) { m_notes.append({m_line, NoteKind::Skipped, m_question, reason}); }
    void Change(const QString& reason) { m_notes.append({m_line, NoteKind::Changed, m_question, reason}); }

private:
    QList<ReportNote>& m_notes;
    int m_line;
    QString m_question;
};

// The excerpt in double quotes, the way choices are named inside note texts.
QString Quoted(const QString& text) {
    return '"' + QuestionExcerpt(text) + '"';
}

// Choices are one line of plain text.
QString ChoicePlain(const RichText& text) {
    return PlainFromRich(text, u" ").trimmed();
}

// Without blank lines and blanks at both ends.
RichText Trimmed(RichText rich) {
    // A piece is blank when it is a line break or holds only whitespace; whole blank pieces go
    // first from each end, then leading and trailing spaces inside the end pieces.
    const auto blank = [](const MarkupPiece& piece) {
        return piece.Kind == MarkupPieceKind::LineBreak || piece.Text.trimmed().isEmpty();
    };
    while (!rich.isEmpty() && blank(rich.first()))
        rich.removeFirst();
    while (!rich.isEmpty() && blank(rich.last()))
        rich.removeLast();
    if (rich.isEmpty())
        return rich;
    QString& first = rich.first().Text;
    qsizetype start = 0;
    // This loop stays inside the string: blank pieces are gone, so the first piece holds a
    // non-space character, and the same holds for the last piece below.
    while (first[start].isSpace())
        ++start;
    first.remove(0, start);
    QString& last = rich.last().Text;
    qsizetype end = last.size();
    while (last[end - 1].isSpace())
        --end;
    last.truncate(end);
    return rich;
}

// Our markup for a text that goes through the rich label, with its notes.
QString MarkupFor(RichText rich, const QString& what, Notes& notes) {
    // `what` names the text in the notes, such as "question" or "feedback".
    const MarkupText markup = MarkupFromRich(rich);
    if (markup.lessThanReplaced)
        notes.Change(QString("a \"<\" in the %1 with no \">\" after it became \"\u2039\"").arg(what));
    if (markup.formattingDropped)
        notes.Change(QString("formatting after the first \"<\" in the %1 left out").arg(what));
    return markup.text;
}

QString QuestionMarkup(RichText rich, Notes& notes) {
    // Every "|" in every piece is replaced before trimming, and one note covers them all however
    // many there were.
    bool bar = false;
    for (MarkupPiece& piece : rich) {
        bar |= piece.Text.contains('|');
        piece.Text.replace('|', BrokenBar);
    }
    if (bar)
        notes.Change("\"|\" in the question became \"\u00A6\" (\"|\" is a line break there)");
    QString markup = MarkupFor(Trimmed(rich), "question", notes);
    // Only the first gap mark turns into [ans], the place the quiz fills with one of the choices.
    const qsizetype gap = markup.indexOf(GapMark);
    if (gap >= 0)
        markup.replace(gap, 1, "[ans]");
    return markup;
}

// Each page with a title or a body becomes one block, and a titled page opens with a <header>
// line; pages with neither are dropped, so no empty block sits between separators.
QString ReviewsFrom(const QList<RichPage>& pages, Notes& notes) {
    QStringList texts;
    for (const RichPage& page : pages) {
        const QString title = page.title.simplified();
        const QString body = MarkupFor(Trimmed(page.body), "feedback", notes);
        if (title.isEmpty() && body.isEmpty())
            continue;
        texts.append(title.isEmpty() ? body : "<header>" + title + "</header>\r\n" + body);
    }
    return texts.join(PageBreak);
}

// The general feedback, then a page with each answer's feedback after the answer.
QString Reviews(const ForeignQuestion& question, const QList<std::pair<QString, RichText>>& feedback,
                Notes& notes) {
    // Answers with blank feedback are left out; the rest are joined by line breaks as "answer:
    // feedback", and the Feedback page is added only when at least one had feedback.
    QList<RichPage> pages = question.generalFeedback;
    RichPage answers{FeedbackPageTitle, {}};
    for (const auto& [answer, text] : feedback) {
        if (PlainFromRich(text).trimmed().isEmpty())
            continue;
        if (!answers.body.isEmpty())
            answers.body.append({MarkupPieceKind::LineBreak, {}, {}});
        AppendText(answers.body, answer + ": ");
        answers.body += Trimmed(text);
    }
    if (!answers.body.isEmpty())
        pages.append(answers);
    return ReviewsFrom(pages, notes);
}

QuizItem StatementItem(const ForeignQuestion& question, bool statementTrue, const RichText& onTrue,
                       const RichText& onFalse, Notes& notes) {
    RichText statement;
    // Gap marks in the statement are removed so the only one left is the one appended after it,
    // which QuestionMarkup turns into [ans]: "Water boils at 100 C" becomes '"Water boils at 100
    // C" is [ans].'
    for (MarkupPiece piece : Trimmed(question.question)) {
        piece.Text.remove(GapMark);
        statement.append(piece);
    }
    RichText sentence = RichFromPlain(u"\"");
    sentence += statement;
    AppendText(sentence, QString("\" is %1.").arg(GapMark));
    QuizItem item;
    item.QuestionMode = QuizItem::TrueFalse;
    item.QuestionText = QuestionMarkup(sentence, notes);
    // Choices 3 and 4 repeat the wrong word: a true statement gives true, false, false, false with
    // choice 1 right; a false one gives true, false, true, true with choice 2 right.
    const QString wrong = statementTrue ? "false" : "true";
    item.Choices = {"true", "false", wrong, wrong};
    item.CorrectChoice = statementTrue ? 1 : 2;
    item.ReviewsText = Reviews(question, {{"True", onTrue}, {"False", onFalse}}, notes);
    notes.Change(QString("true/false statement (%1) became the True/False item '\"...\" is [ans].'")
                     .arg(statementTrue ? "true" : "false"));
    return item;
}

// Compared as a set of lowercased plain texts, so order and letter case do not matter, while two
// answers both reading "True" make a one-word set and do not match.
bool IsTrueFalsePair(const QList<ForeignAnswer>& answers) {
    if (answers.size() != 2)
        return false;
    const QSet<QString> words{ChoicePlain(answers[0].text).toLower(), ChoicePlain(answers[1].text).toLower()};
    return words == QSet<QString>{"true", "false"};
}

std::optional<QuizItem> MultipleChoiceItem(const ForeignQuestion& question, Notes& notes) {
    QList<ForeignAnswer> answers = question.answers;
    // Counts full-credit answers and collects the plain texts of answers with some credit but not
    // full credit.
    qsizetype right = 0;
    QStringList partial;
    for (const ForeignAnswer& answer : answers) {
        right += answer.right ? 1 : 0;
        if (!answer.right && answer.credit > 0)
            partial.append(ChoicePlain(answer.text));
    }
    // With no full-credit answer, two or more partial ones are reported as several right answers;
    // a single partial one falls through to the "no right answer" skip.
    if (right > 1 || (right == 0 && partial.size() > 1)) {
        notes.Skip("several right answers; an item has exactly one");
        return std::nullopt;
    }
    if (right == 0) {
        notes.Skip("no right answer");
        return std::nullopt;
    }
    // Checked before the four-choice count because a True/False pair has only two answers; trueAt
    // is the index of the answer reading "true".
    if (IsTrueFalsePair(answers)) {
        const qsizetype trueAt = ChoicePlain(answers[0].text).toLower() == u"true" ? 0 : 1;
        return StatementItem(question, answers[trueAt].right, answers[trueAt].feedback,
                             answers[1 - trueAt].feedback, notes);
    }
    if (answers.size() < ChoicesPerItem) {
        notes.Skip(QString("only %1 choice(s); an item needs four").arg(answers.size()));
        return std::nullopt;
    }
    // With six answers and the fifth right: the first three wrong ones are kept, the fourth wrong
    // one is left out, the right one is kept and the sixth is left out, leaving four. The note
    // names at most five left-out choices and counts the rest.
    if (answers.size() > ChoicesPerItem) {
        QStringList leftOut;
        int wrongKept = 0;
        QList<ForeignAnswer> kept;
        for (const ForeignAnswer& answer : answers) {
            if (answer.right || wrongKept < ChoicesPerItem - 1) {
                wrongKept += answer.right ? 0 : 1;
                kept.append(answer);
            } else {
                leftOut.append(Quoted(ChoicePlain(answer.text)));
            }
        }
        constexpr int Named = 5;
        const QString more =
            leftOut.size() > Named ? QString(" and %1 more").arg(leftOut.size() - Named) : QString();
        notes.Change(QString("%1 choices: kept the right one and the first three wrong ones; left out %2%3")
                         .arg(answers.size())
                         .arg(leftOut.mid(0, Named).join(", "), more));
        answers = kept;
    }
    // Partial-credit notes are written for every partial answer found above, including any that
    // were left out.
    for (const QString& choice : partial)
        notes.Change(QString("partial credit for %1 dropped; it counts as wrong").arg(Quoted(choice)));

    QuizItem item;
    bool formatted = false;
    QList<std::pair<QString, RichText>> feedback;
    // Here answers holds exactly four entries with exactly one right, so each index is valid and
    // CorrectChoice is set once.
    for (int n = 1; n <= ChoicesPerItem; ++n) {
        const ForeignAnswer& answer = answers[n - 1];
        item.Choice(n) = ChoicePlain(answer.text);
        formatted |= HasFormatting(answer.text);
        if (answer.right)
            item.CorrectChoice = qint16(n);
    }
    // Feedback comes from all the original answers, including any left out above.
    for (const ForeignAnswer& answer : question.answers)
        feedback.append({ChoicePlain(answer.text), answer.feedback});
    if (formatted)
        notes.Change("formatting of the choices left out; choices show plain text");
    // A question holding a gap mark becomes a True/False item with [ans] at the gap; otherwise it
    // stays multiple choice.
    const bool gap = PlainFromRich(question.question).contains(GapMark);
    item.QuestionMode = gap ? QuizItem::TrueFalse : QuizItem::MultipleChoice;
    item.QuestionText = QuestionMarkup(question.question, notes);
    item.ReviewsText = Reviews(question, feedback, notes);
    return item;
}

QString ChoiceName(int number) {
    // Numbers 1 to 4 map to the letters A to D: ChoiceName(3) is "choice C".
    return QString("choice %1").arg(QChar('A' + number - 1));
}

} // namespace

std::optional<QuizItem> ItemFromQuestion(const ForeignQuestion& question, QList<ReportNote>& notes) {
    // The excerpt shows a gap as a run of underscores in place of the gap mark.
    Notes noted(notes, question.line, PlainFromRich(question.question).replace(GapMark, "_____"));
    std::optional<QuizItem> item;
    switch (question.kind) {
    case ForeignKind::Other:
        noted.Skip(
            QString(
                "a question of the type \"%1\"; only multiple-choice and true/false questions are imported")
                .arg(question.typeName));
        return std::nullopt;
    case ForeignKind::Statement:
        item = StatementItem(question, question.statementTrue, question.feedbackOnTrue,
                             question.feedbackOnFalse, noted);
        break;
    case ForeignKind::MultipleChoice:
        item = MultipleChoiceItem(question, noted);
        break;
    }
    // Media and script notes are added only for questions that became items; a skipped question
    // gets just its skip note.
    if (item && question.droppedPictures)
        noted.Change("pictures and other media left out");
    if (item && question.flattenedScripts)
        noted.Change("superscripts and subscripts read as plain text");
    return item;
}

bool AcceptItem(QuizItem& item, int line, QList<ReportNote>& notes, EmptyChoices empty) {
    // Emptiness is judged on the plain caption ParseMarkup gives for the question with its breaks
    // expanded, not on the raw markup.
    const QString plainQuestion = ParseMarkup(ExpandQuestionBreaks(item.QuestionText), {}).PlainCaption;
    Notes noted(notes, line, plainQuestion);
    if (plainQuestion.trimmed().isEmpty()) {
        noted.Skip("the question is empty");
        return false;
    }
    // With AllowedForTrueFalse, a True/False item skips every choice check; otherwise each choice
    // must be non-blank and choice 4 must not be "<static>" in any letter case.
    const bool exempt =
        empty == EmptyChoices::AllowedForTrueFalse && item.QuestionMode == QuizItem::TrueFalse;
    for (int n = 1; n <= ChoicesPerItem && !exempt; ++n) {
        const QString choice = item.Choice(n).trimmed();
        if (choice.isEmpty() ||
            (n == ChoicesPerItem && choice.compare("<static>", Qt::CaseInsensitive) == 0)) {
            noted.Skip(ChoiceName(n) + " is empty");
            return false;
        }
    }
    std::array<std::pair<QString*, QString>, 6> texts{{{&item.QuestionText, "question"},
                                                       {&item.Choice(1), ChoiceName(1)},
                                                       {&item.Choice(2), ChoiceName(2)},
                                                       {&item.Choice(3), ChoiceName(3)},
                                                       {&item.Choice(4), ChoiceName(4)},
                                                       {&item.ReviewsText, "reviews text"}}};
    QStringList replaced;
    for (auto& [text, name] : texts) {
        const StorableText storable = MakeStorable(*text);
        // The length is checked on the storable form, after characters were replaced, and the
        // first text over the limit skips the whole item.
        if (storable.text.size() > MaximumTextBytes) {
            noted.Skip(QString("the %1 is longer than %2 characters").arg(name).arg(MaximumTextBytes));
            return false;
        }
        *text = storable.text;
        // Replaced characters are gathered without duplicates across all six texts, so the one
        // note lists each of them once.
        for (const QString& character : storable.replaced)
            if (!replaced.contains(character))
                replaced.append(character);
    }
    if (!replaced.isEmpty())
        noted.Change("characters Windows-1252 cannot hold were replaced: " + replaced.join(' '));
    return true;
}
