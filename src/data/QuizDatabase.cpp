/*
 * Fixed-width header texts and the on-disk field order of the header.
 */
#include "QuizDatabase.h"

#include "Helpers.h"

FixedText& FixedText::operator=(const QString& text) {
    // With width 35, "abc" becomes "abc" followed by 32 blanks, and a 50-character text is cut to
    // its first 35.
    m_text = text.left(Width()).leftJustified(Width(), QChar(' '));
    return *this;
}

QString FixedText::Trimmed() const {
    return TrimField(m_text);
}

std::array<FixedText*, 6> QuizHeader::FieldsInFileOrder() {
    // Both overloads must list the fields in the same order, because this order is the layout on
    // disk.
    return {&Title, &Password, &SecurityQuestion, &SecurityAnswer, &Author, &Created};
}

std::array<const FixedText*, 6> QuizHeader::FieldsInFileOrder() const {
    return {&Title, &Password, &SecurityQuestion, &SecurityAnswer, &Author, &Created};
}
