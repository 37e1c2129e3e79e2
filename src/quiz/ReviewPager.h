#pragma once
// An item's review pages and the two page arrows: the quiz screen's review tray and the
// Designer's preview page through them alike.

#include "ItemContentTags.h"

#include <QString>
#include <QStringList>

enum class PageDirection { Previous, Next };

class ReviewPager {
public:
    // No pages, page 0, both arrows disabled; the page shown stays as it is.
    void InitArrows();
    // The pages of a review text, showing page 0; "Not available." when the text is empty.
    void SetUpPages(const QString& reviewsText);
    // Steps to the neighbouring page and shows it; at either end only the arrow changes.
    // Without pages nothing changes.
    void NavigatePage(PageDirection direction);

    const QStringList& ReviewPages() const { return m_reviewPages; }
    int CurrentPage() const { return m_currentPage; }
    const QString& Title() const { return m_title; } // plain text
    const QString& Body() const { return m_body; }   // for the rich label
    bool PreviousEnabled() const { return m_previousEnabled; }
    bool NextEnabled() const { return m_nextEnabled; }

private:
    void ShowPage();
    int LastPage() const { return int(m_reviewPages.size()) - 1; }

    QStringList m_reviewPages;
    int m_currentPage = 0;
    QString m_title = DefaultReviewTitle;
    QString m_body;
    bool m_previousEnabled = false;
    bool m_nextEnabled = false;
};
