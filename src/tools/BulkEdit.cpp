/*
 * Runs one bulk-edit pass over every entry of the Designer's list and reports how it went.
 * CheckExecute decides whether the pass may start. RunBulkEdit builds one ItemEditor for the pass,
 * and EditEntries walks the list with it, editing each entry's item in the database in place. The
 * list texts of rewritten questions are written back only after the walk ends. BulkEditSummary
 * turns the settings and the replace counts into the closing message.
 */
#include "BulkEdit.h"

#include "ItemContentTags.h"
#include "QuizDatabase.h"
#include "TextOperations.h"
#include "ToolsDesigner.h"

#include <algorithm>
#include <new>

std::optional<ExecuteRefusal> CheckExecute(const BulkEditSettings& settings,
                                           const QString& insertPositionText) {
    if (!settings.applyToQuestions && !settings.applyToChoices)
        return ExecuteRefusal{"You need at least one section to apply all these settings.",
                              MsgIcon::Information, EditorFocus::ApplyToQuestions};
    if (!settings.replace && !settings.changeCase && !settings.insert)
        return ExecuteRefusal{"You haven't selected an operation mode to execute.", MsgIcon::Information};
    // Empty text counts as not all digits, and only ASCII 0–9 pass, so "", "12a", "-3" and " 5"
    // are refused; the text is judged only when a custom insert position is chosen.
    const bool allDigits =
        !insertPositionText.isEmpty() && std::all_of(insertPositionText.begin(), insertPositionText.end(),
                                                     [](QChar c) { return c >= '0' && c <= '9'; });
    if (settings.insert && settings.insertWhere == InsertWhere::CustomValue && !allDigits)
        return ExecuteRefusal{"Only numbers are allowed.", MsgIcon::Exclamation, EditorFocus::InsertPosition};
    if (settings.insert && settings.insertText.isEmpty())
        return ExecuteRefusal{"You need something to insert.", MsgIcon::Information, EditorFocus::InsertText};
    return std::nullopt;
}

namespace {
// The operations of one pass, set up once.
class ItemEditor {
public:
    // The settings are held by reference and must outlive the editor, as the caller's settings do
    // in RunBulkEdit. The markers are translated once here, not once per text.
    explicit ItemEditor(const BulkEditSettings& settings)
        : m_settings(settings), m_translatedFind(TranslateMarkers(settings.findText)),
          m_translatedReplacement(TranslateMarkers(settings.replacement)),
          m_caseChange(settings.caseMode, settings.exclusion, settings.exclusionList) {}

    // Edits one item; true when its question text was written, so its list entry follows it.
    std::pair<bool, ToolsError> Edit(QuizItem& item, BulkEditCounts& counts) const {
        // The three operations run in a fixed order, Replace, Change case, Insert, each working on
        // the text the previous one left.
        bool questionWritten = false;
        if (m_settings.replace) {
            if (m_settings.applyToQuestions && Replace(item.QuestionText, m_translatedReplacement)) {
                // Only replacements are counted; case changes and inserts never add to the counts.
                ++counts.questionItems;
                questionWritten = true;
            }
            if (m_settings.applyToChoices)
                for (QString& choice : item.Choices)
                    if (Replace(choice, m_settings.replacement))
                        ++counts.answerChoices;
        }
        if (m_settings.changeCase) {
            ForEachText(item, [this](QString& text) {
                text = m_caseChange.Apply(text);
                return ToolsError::None;
            });
            // A case change marks the question as written whenever questions are in scope, even
            // when the text came out unchanged, so the entry is refreshed anyway.
            questionWritten |= m_settings.applyToQuestions;
        }
        if (m_settings.insert) {
            const ToolsError error = ForEachText(item, [this](QString& text) { return Insert(text); });
            // Texts handled before the failing one keep their changes, and questionWritten is
            // still returned so the caller refreshes the entry.
            if (error != ToolsError::None)
                return {questionWritten, error};
            questionWritten |= m_settings.applyToQuestions;
        }
        return {questionWritten, ToolsError::None};
    }

private:
    // The question is tried first, then the choices in order; the first error stops the walk, and
    // the texts already changed stay changed.
    template <typename Operation> ToolsError ForEachText(QuizItem& item, Operation operation) const {
        if (m_settings.applyToQuestions)
            if (const ToolsError error = operation(item.QuestionText); error != ToolsError::None)
                return error;
        if (m_settings.applyToChoices)
            for (QString& choice : item.Choices)
                if (const ToolsError error = operation(choice); error != ToolsError::None)
                    return error;
        return ToolsError::None;
    }

    // True when the text changed.
    bool Replace(QString& text, const QString& replacement) const {
        const QString replaced =
            m_settings.wholeWord
                ? ExactReplace(text, m_translatedFind, replacement, m_settings.ignoreCase)
                : ReplaceEvery(text, m_settings.findText, replacement, m_settings.ignoreCase);
        // A change is detected by comparing the results, so a replacement that leaves the text as
        // it was neither counts nor writes.
        if (replaced == text)
            return false;
        text = replaced;
        return true;
    }

    ToolsError Insert(QString& text) const {
        if (m_settings.insertWhere == InsertWhere::EndOfString) {
            text += m_settings.insertText;
            return ToolsError::None;
        }
        // Any empty result from ReplaceByPos is reported as StartBelowOne.
        const std::optional<QString> inserted =
            ReplaceByPos(text, m_settings.insertText, m_settings.insertPosition, 0);
        if (!inserted)
            return ToolsError::StartBelowOne;
        text = *inserted;
        return ToolsError::None;
    }

    const BulkEditSettings& m_settings;
    const QString m_translatedFind;
    const QString m_translatedReplacement;
    const CaseChange m_caseChange;
};

// The row in the Designer's list and the list text made from the item right after its edit.
struct EntryText {
    int row;
    QString text;
};

// The pass itself; the entries whose question it wrote are gathered in `rewritten`.
BulkEditOutcome EditEntries(const ItemEditor& editor, QuizDatabase& database, const ToolsDesigner& designer,
                            const std::function<void()>& betweenEntries, QList<EntryText>& rewritten) {
    BulkEditOutcome outcome;
    // EntryCount is read again on every turn because betweenEntries may let events run that change
    // the list.
    for (int row = 0; row < designer.EntryCount(); ++row) {
        const int itemIndex = designer.Entry(row).itemIndex;
        // Item indices count from 1. A missing item stops the pass before anything of this entry
        // is edited; earlier entries keep their changes.
        if (itemIndex < 1 || itemIndex > database.ItemCount()) {
            outcome.error = ToolsError::NoSuchItem;
            return outcome;
        }
        QuizItem& item = database.Item(itemIndex);
        const auto [questionWritten, error] = editor.Edit(item, outcome.counts);
        // This is appended before the error check, so an entry that fails after its question was
        // written is still refreshed.
        if (questionWritten)
            rewritten.append({row, ListEntryText(item)});
        if (error != ToolsError::None) {
            outcome.error = error;
            return outcome;
        }
        if (betweenEntries)
            betweenEntries();
    }
    return outcome;
}
} // namespace

BulkEditOutcome RunBulkEdit(const BulkEditSettings& settings, QuizDatabase& database, ToolsDesigner& designer,
                            const std::function<void()>& betweenEntries) {
    const ItemEditor editor(settings);
    QList<EntryText> rewritten;
    BulkEditOutcome outcome;
    try {
        // On bad_alloc the assignment never happens, so the outcome keeps zero counts. `rewritten`
        // still holds the entries gathered before the throw, and they are refreshed below.
        outcome = EditEntries(editor, database, designer, betweenEntries, rewritten);
    } catch (const std::bad_alloc&) {
        outcome.error = ToolsError::OutOfMemory;
    }
    // All at once after the pass: a list widget changed between two entries would be laid out
    // again at every entry.
    for (const EntryText& entry : rewritten)
        if (entry.row < designer.EntryCount())
            designer.SetEntryText(entry.row, entry.text);
    return outcome;
}

QString BulkEditSummary(const BulkEditSettings& settings, const BulkEditCounts& counts, int itemCount) {
    const bool questions = settings.applyToQuestions;
    const bool choices = settings.applyToChoices;
    const int i = counts.questionItems;
    const int j = counts.answerChoices;
    QString summary;
    // For example, i = 2 and j = 3 with both sections give "2 Question Items and 3 Answer Choices
    // have been Replaced."; with questions only, i = 1 gives "1 Question Items has been Replaced."
    if (settings.replace) {
        if (i + j == 0) {
            summary = "No matching text found";
        } else {
            if (questions && choices)
                summary = QString("%1 Question Items and %2 Answer Choices").arg(i).arg(j);
            else if (questions && i > 0)
                summary = QString("%1 Question Items").arg(i);
            else if (choices && j > 0)
                summary = QString("%1 Answer Choices").arg(j);
            summary += i + j == 1 ? " has been" : " have been";
            summary += " Replaced";
        }
    }
    if (settings.changeCase || settings.insert) {
        if (settings.replace) {
            // For example, "No matching text found, and all have been Case-changed." when the
            // replace found nothing.
            summary += ", and all have been ";
        } else {
            // These numbers come from itemCount, not from the counts. For example, 10 items with
            // both sections give "All 10 Question Items and 40 Answer Choices have been
            // Text-inserted."
            summary += "All ";
            if (questions)
                summary += QString("%1 Question Items").arg(itemCount);
            if (questions && choices)
                summary += " and ";
            if (choices)
                summary += QString("%1 Answer Choices").arg(4 * itemCount);
            summary += " have been ";
        }
        if (settings.changeCase)
            summary += "Case-changed";
        if (settings.changeCase && settings.insert)
            summary += " and ";
        if (settings.insert)
            summary += "Text-inserted";
    }
    return summary + '.';
}
