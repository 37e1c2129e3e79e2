// The manual window over a small manual folder: opening a page at an anchor, following links
// between pages with Back and Forward, outside addresses only through the launcher, "Open in
// Browser" when no browser takes the page, and a missing manual told with its path.
#include "FakeProgram.h"
#include "FindControl.h"
#include "ManualFolder.h"
#include "frmManual.h"

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {
void WritePage(const AppPaths& paths, ManualPage page, const QString& body) {
    QFile file(ManualPagePath(paths, page));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the page");
    file.write(
        ("<html><head><title>" + ManualPageTitle(page) + "</title></head><body>" + body + "</body></html>")
            .toUtf8());
}

// A page far longer than the window, its anchor "far" near the end.
QString LongPage() {
    QString body = "<h1>Top</h1>";
    for (int i = 0; i < 150; ++i)
        body += QString("<p>Paragraph %1</p>").arg(i);
    body += "<h2 id=\"far\">Far down</h2>";
    for (int i = 0; i < 20; ++i)
        body += "<p>After</p>";
    return body;
}

struct Fixture {
    QTemporaryDir folder;
    FakeProgram fake{folder.path()};
    QWidget owner;

    Fixture() {
        WriteManualFolder(fake.program.services().paths);
        WritePage(paths(), ManualPage::Contents,
                  "<h1>Contents</h1><p><a href=\"find.html#far\">Find, far down</a></p>"
                  "<p><a href=\"https://example.org/more\">Elsewhere</a></p>"
                  "<p><a href=\"gone.html\">A page that is missing</a></p>");
        WritePage(paths(), ManualPage::Find, LongPage());
    }
    const AppPaths& paths() const { return fake.program.services().paths; }
    frmManual* Open(ManualPage page, const QString& anchor = {}) {
        frmManual* manual = OpenManual(fake.program.services(), page, &owner, anchor);
        if (manual)
            manual->resize(500, 300);
        QCoreApplication::processEvents();
        return manual;
    }
    QUrl PageUrl(ManualPage page, const QString& anchor = {}) const {
        QUrl url = QUrl::fromLocalFile(ManualPagePath(paths(), page));
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        return url;
    }
};

// The block holding the anchor, in the document's coordinates.
QRectF AnchorRect(const QTextBrowser& browser, const QString& anchor) {
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().charFormat().anchorNames().contains(anchor))
                return document->documentLayout()->blockBoundingRect(block);
    return {};
}

bool AnchorInView(const QTextBrowser& browser, const QString& anchor) {
    const QRectF rect = AnchorRect(browser, anchor);
    const int top = browser.verticalScrollBar()->value();
    return rect.isValid() && rect.top() >= top && rect.bottom() <= top + browser.viewport()->height();
}

// Clicks the link whose text is shown, where it is drawn.
void ClickLink(QTextBrowser& browser, const QString& caption) {
    const QTextCursor found = browser.document()->find(caption);
    QVERIFY(!found.isNull());
    browser.setTextCursor(found);
    browser.ensureCursorVisible();
    QTextCursor inside = found;
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser.cursorRect(inside).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
}

void Click(QWidget& window, const char* name) {
    QPushButton* button = Find<QPushButton>(window, name);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}
} // namespace

class tst_frmManual : public QObject {
    Q_OBJECT

private slots:
    // The asked page opens scrolled to the anchor; the same owner's next Help reuses its window.
    void opensThePageAtTheAnchor() {
        Fixture fixture;
        frmManual* manual = fixture.Open(ManualPage::Find);
        QVERIFY(manual && manual->isVisible());
        QCOMPARE(manual->Browser().source(), fixture.PageUrl(ManualPage::Find));
        QVERIFY(!AnchorInView(manual->Browser(), "far"));

        QCOMPARE(fixture.Open(ManualPage::Find, "far"), manual);
        QCOMPARE(manual->Browser().source(), fixture.PageUrl(ManualPage::Find, "far"));
        QVERIFY(AnchorInView(manual->Browser(), "far"));
        QCOMPARE(manual->windowTitle(), QString("Find and Count - MC Veltrom Manual"));
        QCOMPARE(fixture.owner.findChildren<frmManual*>().size(), 1);
        QVERIFY(fixture.fake.messages.shown.isEmpty());
    }

    // A link to another page opens it at its anchor; Back, Forward and Contents walk the pages.
    void linksBetweenPagesAndHistory() {
        Fixture fixture;
        frmManual* manual = fixture.Open(ManualPage::Contents);
        QTextBrowser& browser = manual->Browser();
        QVERIFY(!Find(*manual, "cmdBack")->isEnabled());

        ClickLink(browser, "Find, far down");
        QCOMPARE(browser.source(), fixture.PageUrl(ManualPage::Find, "far"));
        QVERIFY(AnchorInView(browser, "far"));
        Click(*manual, "cmdBack");
        QCOMPARE(browser.source(), fixture.PageUrl(ManualPage::Contents));
        QVERIFY(!Find(*manual, "cmdBack")->isEnabled());
        Click(*manual, "cmdForward");
        QCOMPARE(browser.source(), fixture.PageUrl(ManualPage::Find, "far"));
        Click(*manual, "cmdContents");
        QCOMPARE(browser.source(), fixture.PageUrl(ManualPage::Contents));
        QVERIFY(fixture.fake.launcher.addresses.isEmpty());
        QVERIFY(fixture.fake.messages.shown.isEmpty());
    }

    // An address outside the manual goes to the launcher, never into the window; a refusal and
    // a missing page are told, and the window stays on its page.
    void outsideAndMissingLinks() {
        Fixture fixture;
        frmManual* manual = fixture.Open(ManualPage::Contents);
        QTextBrowser& browser = manual->Browser();

        ClickLink(browser, "Elsewhere");
        QCOMPARE(fixture.fake.launcher.addresses, QList<QUrl>{QUrl("https://example.org/more")});
        QCOMPARE(browser.source(), fixture.PageUrl(ManualPage::Contents));
        QVERIFY(fixture.fake.messages.shown.isEmpty());

        fixture.fake.launcher.succeeds = false;
        ClickLink(browser, "Elsewhere");
        QCOMPARE(fixture.fake.messages.shown.size(), 1);
        QVERIFY(fixture.fake.messages.shown[0].text.contains("https://example.org/more"));

        ClickLink(browser, "A page that is missing");
        QCOMPARE(fixture.fake.messages.shown.size(), 2);
        QVERIFY(fixture.fake.messages.shown[1].text.contains(
            QDir::toNativeSeparators(QDir(fixture.folder.path()).filePath("manual/gone.html"))));
        QCOMPARE(browser.source(), fixture.PageUrl(ManualPage::Contents));
    }

    // "Open in Browser" hands the shown page and anchor to the launcher; when nothing opens it,
    // the user is told so and where the file is.
    void openInBrowser() {
        Fixture fixture;
        frmManual* manual = fixture.Open(ManualPage::Find, "far");
        Click(*manual, "cmdOpenInBrowser");
        QCOMPARE(fixture.fake.launcher.addresses, QList<QUrl>{fixture.PageUrl(ManualPage::Find, "far")});
        QVERIFY(fixture.fake.messages.shown.isEmpty());

        fixture.fake.launcher.succeeds = false;
        Click(*manual, "cmdOpenInBrowser");
        QCOMPARE(fixture.fake.launcher.addresses.size(), 2);
        QCOMPARE(fixture.fake.messages.shown.size(), 1);
        const QString told = fixture.fake.messages.shown[0].text;
        QVERIFY(told.contains("No web browser opened the manual"));
        QVERIFY(told.contains(QDir::toNativeSeparators(ManualPagePath(fixture.paths(), ManualPage::Find))));
    }

    // Without the manual's folder Help tells the page's full path and leaves no window behind.
    void missingManualToldWithItsPath() {
        QTemporaryDir empty;
        FakeProgram fake(empty.path());
        QWidget owner;
        QCOMPARE(OpenManual(fake.program.services(), ManualPage::Configurations, &owner), nullptr);
        QCOMPARE(fake.messages.shown.size(), 1);
        QVERIFY(fake.messages.shown[0].text.contains(
            QDir::toNativeSeparators(QDir(empty.path()).filePath("manual/configurations.html"))));
        QVERIFY(owner.findChildren<frmManual*>().isEmpty());
    }
};

QTEST_MAIN(tst_frmManual)
#include "tst_frmManual.moc"
