/*
 * Splits a review text into pages and steps through them, keeping the title and body of the page
 * shown and which arrows can be used. SetUpPages starts at page 0 and NavigatePage moves one page
 * at a time; both show the page through ShowPage, which needs the current page to exist.
 */
#include "ReviewPager.h"

void ReviewPager::InitArrows() {
    m_reviewPages.clear();
    m_currentPage = 0;
    m_previousEnabled = false;
    m_nextEnabled = false;
}

void ReviewPager::SetUpPages(const QString& reviewsText) {
    m_previousEnabled = false;
    m_title = DefaultReviewTitle;
    m_currentPage = 0;
    m_reviewPages = SplitReviewPages(reviewsText);
    if (m_reviewPages.isEmpty()) {
        m_nextEnabled = false;
        m_body = NoReviewText;
        return;
    }
    m_nextEnabled = m_reviewPages.size() >= 2;
    ShowPage();
}

void ReviewPager::NavigatePage(PageDirection direction) {
    if (m_reviewPages.isEmpty())
        return;
    if (direction == PageDirection::Previous) {
        if (m_currentPage > 0) {
            m_nextEnabled = true;
            --m_currentPage;
        }
        if (m_currentPage == 0)
            m_previousEnabled = false;
    } else {
        // With three pages, Next from page 1 reaches page 2, the last, and disables Next while
        // Previous stays enabled.
        if (m_currentPage < LastPage()) {
            m_previousEnabled = true;
            ++m_currentPage;
        }
        if (m_currentPage == LastPage())
            m_nextEnabled = false;
    }
    ShowPage();
}

void ReviewPager::ShowPage() {
    const ReviewPage page = SplitPageHeader(m_reviewPages[m_currentPage]);
    m_title = page.title;
    m_body = page.body;
}
