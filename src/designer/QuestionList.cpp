#include "QuestionList.h"

#include "ItemContentTags.h"

#include <QFileInfo>

bool QuestionList::FillUps(const QuizDatabase& database) {
    if (database.Path.isEmpty() || !QFileInfo::exists(database.Path))
        return false;
    m_entries.clear();
    // The blank item of an empty database (every item deleted) is no item to list.
    if (database.ItemCount() == 1 && database.Item(1).QuestionText.isEmpty()) {
        m_counted = true;
        return true;
    }
    m_entries.reserve(database.ItemCount());
    for (int number = 1; number <= database.ItemCount(); ++number)
        m_entries.append({ListEntryText(database.Item(number)), number});
    m_counted = true;
    return true;
}

int QuestionList::Append(const QuizItem& item, int itemIndex) {
    return AppendEntry({ListEntryText(item), itemIndex});
}

int QuestionList::AppendEntry(const ListEntry& entry) {
    m_entries.append(entry);
    m_counted = true;
    return Count() - 1;
}

void QuestionList::Rewrite(int row, const QuizItem& item) {
    m_entries[row].text = ListEntryText(item);
}

void QuestionList::RemoveRows(const QList<bool>& removed) {
    qsizetype kept = 0;
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        if (row >= removed.size() || !removed[row])
            m_entries[kept++] = std::move(m_entries[row]);
    m_entries.resize(kept);
    m_counted = true;
}

int QuestionList::FindEntry(const QString& text) const {
    for (int row = 0; row < Count(); ++row)
        if (m_entries[row].text.compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

int QuestionList::RowOfItem(int itemIndex) const {
    for (int row = 0; row < Count(); ++row)
        if (m_entries[row].itemIndex == itemIndex)
            return row;
    return -1;
}

QString QuestionList::CountLabel() const {
    if (!m_counted)
        return QStringLiteral("Question &List");
    return QStringLiteral("Question &List (%1):").arg(Count());
}
