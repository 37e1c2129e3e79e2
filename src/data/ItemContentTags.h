#pragma once
// The structural markers of item texts and how they resolve for display:
//   "|" in a question          a line break
//   "[ans]" in a question      where a True/False statement takes one of the choices
//   "<static>" opening choice D  choice D keeps slot D when choices are shuffled
//   "<ans=#>" in a static D    the letter of the slot that shows choice #
//   CR LF "<separator>" CR LF  a break between review pages
//   "<header>"..."</header>"   a review page's title
//   "<mode=tf>"                the Designer's list mark of a True/False item, never stored

#include "QuizDatabase.h"

#include <QString>
#include <QStringList>
#include <array>

inline constexpr char DefaultReviewTitle[] = "Reviews";
inline constexpr char NoReviewText[] = "Not available.";
inline constexpr char TrueFalseListMark[] = "<mode=tf>";

// Every "|" becomes CR LF.
QString ExpandQuestionBreaks(const QString& questionText);

// True when the first eight characters are "<static>", compared without regard to case.
bool IsStaticChoice(const QString& choice);

// The display text of a static choice D. slotOfChoice[n - 1] is the slot (1 to 4) showing
// choice n; choice 4 always shows in slot D.
QString ResolveStaticChoice(const QString& choiceD, const std::array<int, 4>& slotOfChoice);

// The first "[ans]" (any case) replaced by the choice text; a question without it is unchanged.
QString FillAnswerPlaceholder(const QString& question, const QString& choice);

// The review pages, split at CR LF "<separator>" CR LF; an empty text has none.
QStringList SplitReviewPages(const QString& reviewsText);

struct ReviewPage {
    QString title;
    QString body;
};

// A page's title ("Reviews" without "<header>") and its body after the header line.
ReviewPage SplitPageHeader(const QString& page);

// The text after the first opening tag up to the first closing tag; the whole text when
// either tag is missing.
QString TextBetweenTags(const QString& text, const QString& openingTag, const QString& closingTag);

// The Designer's list entry: the True/False mark when QuestionMode is 1, then the question
// with every CR LF shown as "|".
QString ListEntryText(const QuizItem& item);
