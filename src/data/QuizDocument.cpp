/*
 * Tracks unsaved changes and signals only when the flag actually flips.
 */
#include "QuizDocument.h"

void QuizDocument::SetModified(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void QuizDocument::Adopt(QuizDatabase database) {
    m_database = std::move(database);
    SetModified(false);
}
