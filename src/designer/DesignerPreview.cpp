/*
 * Shows the selected item's question and its reviews page by page in view mode. ReviewPager holds
 * the pages and the current page. ShowReviewPage draws that page and sets each arrow's picture and
 * enabled state from the pager. A left press on an arrow moves the pager and draws the page again.
 */
#include "DesignerPreview.h"

#include "CLabel.h"
#include "WidgetHelpers.h"
#include "frmDesignControls.h"
#include "frmMainPictures.h"

#include <QLabel>
#include <QMouseEvent>

DesignerPreview::DesignerPreview(const DesignerControls& controls) : m_c(controls) {
    for (QLabel* arrow : m_c.imgNavi)
        arrow->installEventFilter(this);
}

void DesignerPreview::ShowItem(const QString& question, const QString& reviewsText) {
    m_c.lblQuestion->SetCaption(question);
    // The pages are rebuilt from the reviews text before the first page is drawn.
    m_pager.SetUpPages(reviewsText);
    ShowReviewPage();
}

void DesignerPreview::ShowCaption(const QString& caption) {
    m_c.lblQuestion->SetCaption(caption);
    // Only the labels are cleared here; the pager and the arrows are left as they were until
    // ResetPages is called.
    m_c.lblReviews->SetCaption("");
    m_c.lblRevTitle->clear();
}

void DesignerPreview::ResetPages() {
    m_pager.InitArrows();
}

void DesignerPreview::ShowReviewPage() {
    m_c.lblRevTitle->setText(m_pager.Title());
    m_c.lblReviews->SetCaption(m_pager.Body());
    const qreal ratio = m_c.lblReviews->devicePixelRatioF();
    // The arrow pictures are drawn at the reviews label's pixel ratio so they stay sharp on
    // high-density screens.
    m_c.imgNavi[0]->setPixmap(
        Picture(m_pager.PreviousEnabled() ? QuizPictures::PreviousEnabled : QuizPictures::PreviousDisabled,
                QuizPictures::IconSize, ratio));
    m_c.imgNavi[1]->setPixmap(
        Picture(m_pager.NextEnabled() ? QuizPictures::NextEnabled : QuizPictures::NextDisabled,
                QuizPictures::IconSize, ratio));
    m_c.imgNavi[0]->setEnabled(m_pager.PreviousEnabled());
    m_c.imgNavi[1]->setEnabled(m_pager.NextEnabled());
}

bool DesignerPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int arrow = 0; arrow < 2; ++arrow)
            if (watched == m_c.imgNavi[arrow]) {
                // Arrow 0 goes back and arrow 1 goes forward, and the redraw updates both arrows
                // for the new page.
                m_pager.NavigatePage(arrow == 0 ? PageDirection::Previous : PageDirection::Next);
                ShowReviewPage();
                return true;
            }
    return QObject::eventFilter(watched, event);
}
