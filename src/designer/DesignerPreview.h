#pragma once
// The Designer's view mode: the selected item's question and its reviews, page by page, with the
// arrows between the pages.

#include "ReviewPager.h"

#include <QObject>
#include <QString>

struct DesignerControls;

class DesignerPreview : public QObject {
    Q_OBJECT
public:
    explicit DesignerPreview(const DesignerControls& controls);

    void ShowItem(const QString& question, const QString& reviewsText);
    // A caption in the question's place (several items selected, an emptied database) and no
    // reviews.
    void ShowCaption(const QString& caption);
    // The arrows as on a new page: nothing before it, nothing after.
    void ResetPages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowReviewPage();

    const DesignerControls& m_c;
    ReviewPager m_pager;
};
