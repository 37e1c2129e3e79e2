// An item's review pages and the page arrows.
#include "ReviewPager.h"

#include <QTest>

namespace {
// Three pages split by separator lines with CRLF endings: the first and last open with a header,
// the middle one has none, so the rows below can check both the header title and the fallback
// title "Reviews".
const QString ThreePages =
    "<header>Hints</header>\r\nLook again.\r\n<separator>\r\nPage two\r\n<separator>\r\n"
    "<header>Last</header>\r\nThe end";
}

class tst_ReviewPager : public QObject {
    Q_OBJECT
private slots:
    // Moves: N next, P previous, applied after the pages were set up.
    void paging_data() {
        // Each row sets up the pages from its review text, applies its moves, and then checks the
        // 0-based page, the page's title and body, and both arrow states.
        QTest::addColumn<QString>("reviews");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addRow("first page") << ThreePages << "" << 0 << "Hints"
                                    << "Look again." << false << true;
        QTest::addRow("page without header") << ThreePages << "N" << 1 << "Reviews"
                                             << "Page two" << true << true;
        QTest::addRow("last page disables next") << ThreePages << "NN" << 2 << "Last"
                                                 << "The end" << true << false;
        QTest::addRow("next at the last page stays") << ThreePages << "NNN" << 2 << "Last"
                                                     << "The end" << true << false;
        QTest::addRow("previous enables next again") << ThreePages << "NNP" << 1 << "Reviews"
                                                     << "Page two" << true << true;
        QTest::addRow("back to page 0 disables previous") << ThreePages << "NP" << 0 << "Hints"
                                                          << "Look again." << false << true;
        QTest::addRow("previous at page 0 stays") << ThreePages << "P" << 0 << "Hints"
                                                  << "Look again." << false << true;
        // Text with no separator is a single page, so a Next move does nothing and both arrows
        // stay off.
        QTest::addRow("one page has no arrows") << "Only"
                                                << "N" << 0 << "Reviews"
                                                << "Only" << false << false;
        // Empty text still gives page 0, showing "Not available." under the fallback title, and
        // neither arrow ever turns on.
        QTest::addRow("no review text") << ""
                                        << "NP" << 0 << "Reviews"
                                        << "Not available." << false << false;
    }
    void paging() {
        QFETCH(QString, reviews);
        QFETCH(QString, moves);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(bool, previousEnabled);
        QFETCH(bool, nextEnabled);
        ReviewPager pager;
        pager.SetUpPages(reviews);
        // Any character other than 'N' counts as Previous, and an empty move string leaves the
        // pager where SetUpPages put it.
        for (QChar move : moves)
            pager.NavigatePage(move == 'N' ? PageDirection::Next : PageDirection::Previous);
        QCOMPARE(pager.CurrentPage(), page);
        QCOMPARE(pager.Title(), title);
        QCOMPARE(pager.Body(), body);
        QCOMPARE(pager.PreviousEnabled(), previousEnabled);
        QCOMPARE(pager.NextEnabled(), nextEnabled);
    }

    void nextItemStartsAtItsFirstPage() {
        ReviewPager pager;
        pager.SetUpPages(ThreePages);
        pager.NavigatePage(PageDirection::Next);
        pager.NavigatePage(PageDirection::Next);
        // Setting up the pages again, while the pager sits on page 2, must return it to page 0
        // with only Next enabled.
        pager.SetUpPages("One\r\n<separator>\r\nTwo");
        QCOMPARE(pager.CurrentPage(), 0);
        QCOMPARE(pager.Body(), QString("One"));
        QVERIFY(!pager.PreviousEnabled());
        QVERIFY(pager.NextEnabled());

        // InitArrows is expected to drop every page and turn Next off, so a later Next has nowhere
        // to go and the pager stays on page 0.
        pager.InitArrows();
        QVERIFY(pager.ReviewPages().isEmpty());
        QVERIFY(!pager.NextEnabled());
        pager.NavigatePage(PageDirection::Next);
        QCOMPARE(pager.CurrentPage(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ReviewPager)
#include "tst_ReviewPager.moc"
