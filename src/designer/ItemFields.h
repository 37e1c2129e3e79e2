#pragma once
// The Designer's edit fields as plain values, and the way between them and a QuizItem.

#include "QuizDatabase.h"

#include <QString>
#include <array>

inline constexpr int QuestionFieldLimit = 250;
inline constexpr int AnswerFieldLimit = 75;
inline constexpr int ReviewsFieldLimit = 1150;

struct EditFields {
    QString question; // line breaks as CR LF
    bool trueFalse = false;
    std::array<QString, 4> answers; // answer n is answers[n - 1]; D raw, with its tags
    qint16 cIndex = 0;              // the lit orb, 0 for none
    QString reviews;
    bool operator==(const EditFields&) const = default;
};

enum class BuildKind { AddToList, ConfirmChanges };

// Adding trims the question and the reviews at both ends; confirming keeps them as typed.
QuizItem BuildItem(const EditFields& fields, BuildKind kind);

// The fields of an item opened for editing: the question with "|" shown as CR LF, choice D raw.
EditFields FieldsForEditing(const QuizItem& item);

// Choice D as the preview shows it, before the caller trims it: with "<static>" anywhere, the
// first eight characters dropped and each "<ans=n>" (n 1 to 4) turned into the letter of
// choice n; then every "<ans=" and every ">" removed.
QString RenderChoiceD(const QString& text);

// Any answer blank, or answer D nothing but the static marker.
bool AnyAnswerEmpty(const std::array<QString, 4>& answers);

// Whether the fields differ from the item they were opened from; exact comparisons.
bool ItemFieldsChanged(const EditFields& fields, const QuizItem& item);
