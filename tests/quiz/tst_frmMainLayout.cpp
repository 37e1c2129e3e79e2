// Where the quiz screen puts things and whether they can be read: the longest texts the Designer
// takes, the review page that scrolls, the review title as written, the window's place on the
// screen and the full-screen title panel that follows the pointer.
#include "CLabel.h"
#include "FindControl.h"
#include "QuizScreenFixture.h"
#include "frmMainTitlePanel.h"

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(ScreenMode)

namespace {

// How far down a rich label's caption reaches when nothing cuts it off, found from the pixels
// of a copy drawn on a tall surface.
int DrawnHeight(const CLabel& label) {
    CLabel copy("copy");
    copy.setFont(label.font());
    copy.SetForeColor(label.ForeColor());
    copy.SetBackColor(label.BackColor());
    copy.resize(label.width(), 3000);
    copy.SetCaption(label.Caption());
    const QImage image = copy.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return y + 1;
    return 0;
}

// A label whose text runs past an edge shows ink on that edge's rows or columns.
QString InkOnEdges(QLabel& label) {
    const QImage image = label.grab().toImage();
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    const QRect inside = image.rect();
    const auto inkInRow = [&](int y) {
        for (int x = 0; x < inside.width(); ++x)
            if (image.pixel(x, y) != background)
                return true;
        return false;
    };
    const auto inkInColumn = [&](int x) {
        for (int y = 0; y < inside.height(); ++y)
            if (image.pixel(x, y) != background)
                return true;
        return false;
    };
    if (inkInRow(0) || inkInRow(inside.height() - 1))
        return label.objectName() + " is cut at the top or bottom";
    if (inkInColumn(inside.width() - 1))
        return label.objectName() + " is cut at the right";
    return {};
}

QRect InWindow(const QWidget& control) {
    return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
}

QuizScreenFixture& LongestFixture(QuizScreenFixture& fixture) {
    fixture.program.database().Items = LongestItems();
    return fixture;
}

} // namespace

class tst_frmMainLayout : public QObject {
    Q_OBJECT
private slots:
    void longestTextsShowWhole_data() {
        QTest::addColumn<bool>("trueFalse");
        QTest::addColumn<ScreenMode>("mode");
        QTest::addRow("choices, normal") << false << ScreenMode::Normal;
        QTest::addRow("choices, full screen") << false << ScreenMode::FullScreen;
        QTest::addRow("True/False, normal") << true << ScreenMode::Normal;
        QTest::addRow("True/False, full screen") << true << ScreenMode::FullScreen;
    }
    void longestTextsShowWhole() {
        QFETCH(bool, trueFalse);
        QFETCH(ScreenMode, mode);
        QuizScreenFixture fixture;
        frmMain& screen = LongestFixture(fixture).Start(2);
        if (trueFalse) {
            QTest::mouseClick(Find(screen, "lblAnswers1"), Qt::LeftButton); // wrong
            QTest::mouseClick(Find(screen, "cmdNext"), Qt::LeftButton);
        }
        screen.ApplyScreenMode(mode);

        auto* question = Find<CLabel>(screen, "lblQuestion");
        QVERIFY(DrawnHeight(*question) <= question->height());
        QVERIFY(question->PlainCaption().endsWith(trueFalse ? "fall the dropl." : "?"));
        const QRect below = InWindow(*Find(screen, "lblHideRev"));
        const QRect next = InWindow(*Find(screen, "cmdNext"));
        QVERIFY(next.bottom() < below.top());
        QVERIFY(InWindow(*question).bottom() < InWindow(*Find(screen, "pctField")).top());
        if (trueFalse) {
            QVERIFY(Find(screen, "pctTrueFalse")->isVisible());
            QVERIFY(!InWindow(*Find(screen, "pctTrueFalse")).intersects(next));
            return;
        }
        QWidget* field = Find(screen, "pctField");
        QVERIFY(InWindow(*field).bottom() < below.top());
        QList<QRect> taken;
        for (int slot = 1; slot <= 4; ++slot) {
            auto* choice = Find<QLabel>(screen, QString("lblAnswers%1").arg(slot));
            QCOMPARE(choice->text().size(), 78); // "A. " and 75 characters
            QVERIFY(field->rect().contains(choice->geometry()));
            QVERIFY(!InWindow(*choice).intersects(next));
            for (const QRect& other : taken)
                QVERIFY(!choice->geometry().intersects(other));
            taken.append(choice->geometry());
            const QString cut = InkOnEdges(*choice);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            QVERIFY(choice->font().pointSize() >= 7);
        }
    }

    // A short item keeps the places it always had; only a longer one takes more room.
    void shortItemKeepsItsPlaces() {
        QuizScreenFixture fixture;
        frmMain& screen = fixture.Start(4);
        QCOMPARE(Find(screen, "lblQuestion")->height(), 71); // 7.1 x 10 pt
        QCOMPARE(Find(screen, "pctField")->height(), 113);   // 12.5 x 9 pt
        QCOMPARE(Find(screen, "lblAnswers1")->font().pointSize(), NormalFontPoints);
        QCOMPARE(Find(screen, "lblAnswers3")->x(), 216);
    }

    void longReviewScrollsToItsLastLine() {
        QuizScreenFixture fixture;
        frmMain& screen = LongestFixture(fixture).Start(2);
        QTest::mouseClick(Find(screen, "lblAnswers1"), Qt::LeftButton); // wrong: the tray unlocks
        QTest::mouseClick(Find(screen, "lblHideRev"), Qt::LeftButton);
        auto* area = Find<QScrollArea>(screen, "scrReviews");
        auto* page = Find<CLabel>(screen, "lblReviews");
        QVERIFY(page->isVisible());
        QVERIFY(InWindow(*area).bottom() <= InWindow(*Find(screen, "Shape1")).bottom());

        QVERIFY(DrawnHeight(*page) <= page->height());
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(page->mapTo(area->viewport(), QPoint(0, page->height())).y(), area->viewport()->height());
        QVERIFY(page->width() <= area->viewport()->width());

        // The next item's page starts from its top.
        QTest::mouseClick(Find(screen, "cmdNext"), Qt::LeftButton);
        QTest::mouseClick(Find(screen, "lblTF2"), Qt::LeftButton); // wrong: the statement is true
        QTest::mouseClick(Find(screen, "lblHideRev"), Qt::LeftButton);
        QCOMPARE(bar->value(), 0);
    }

    // A page title is plain text: tags and entities show as the author typed them.
    void reviewTitleShowsAsWritten() {
        const QString title = "<i>Hints</i> &amp; tips";
        QuizScreenFixture fixture;
        fixture.program.database().Items = {
            MakeItem("Q", {"a", "b", "c", "d"}, 2, "<header>" + title + "</header>\r\nBody")};
        frmMain& screen = fixture.Start(1);
        QTest::mouseClick(Find(screen, "lblAnswers1"), Qt::LeftButton);
        QTest::mouseClick(Find(screen, "lblHideRev"), Qt::LeftButton);
        auto* label = Find<QLabel>(screen, "lblRevTitle");
        QCOMPARE(label->text(), title);
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(title));
    }

    void opensCentred() {
        QuizScreenFixture fixture;
        frmMain& screen = fixture.Start(4);
        const QPoint centre = screen.screen()->availableGeometry().center();
        // Within the window frame's margins, which are only known once it shows.
        QVERIFY((screen.frameGeometry().center() - centre).manhattanLength() <= 10);
    }

    // In full screen the title panel follows the pointer over labels and icons alike, and the
    // icons stay above it.
    void titlePanelFollowsThePointer() {
        QuizScreenFixture fixture;
        frmMain& screen = fixture.Start(4);
        screen.ApplyScreenMode(ScreenMode::FullScreen);
        auto* panel = Find<frmMainTitlePanel>(screen, "picFS_TitleName");
        const auto pointAt = [&](const char* name) {
            QWidget* control = Find(screen, name);
            const QPoint target = control->mapToGlobal(control->rect().center());
            QCursor::setPos(target);
            QCOMPARE(QCursor::pos(), target);
            screen.FollowPointer();
            for (int step = 0; step < 30; ++step)
                panel->SlideStep();
        };

        pointAt("lblRemaining");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->y(), 0);
        QCOMPARE(Find<QLabel>(screen, "lblFS_TitleName")->text(), QString("Science Basics"));
        // Later children are drawn over earlier ones.
        for (const char* icon : {"imgAdmin", "imgFullscreen", "imgHome", "imgSound"})
            QVERIFY2(screen.children().indexOf(Find(screen, icon)) > screen.children().indexOf(panel), icon);

        pointAt("imgHome");
        QVERIFY(!panel->isVisible());
        pointAt("lblRemaining");
        QVERIFY(panel->isVisible());
        pointAt("lblQuestion");
        QVERIFY(!panel->isVisible());
    }
};

QTEST_MAIN(tst_frmMainLayout)
#include "tst_frmMainLayout.moc"
