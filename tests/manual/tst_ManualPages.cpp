// The manual as shipped: every page the program opens is there under the title the program
// names, and every link between pages leads to a page and an anchor that exist.
#include "ManualFolder.h"
#include "ManualPages.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
const QDir Source(QStringLiteral(VELTROM_MANUAL_SOURCE_DIR));

QString PageText(const QString& file) {
    QFile page(Source.filePath(file));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.append(match.captured(1));
    return found;
}

QStringList Ids(const QString& text) {
    return Captures(text, QStringLiteral("\\sid=\"([^\"]*)\""));
}
} // namespace

class tst_ManualPages : public QObject {
    Q_OBJECT

private slots:
    // The program opens each page by its file name and names it by its title (the numbering
    // tags' help does): both must match the shipped page.
    void everyPageIsShippedUnderItsTitle() {
        for (ManualPage page : AllManualPages) {
            const QString text = PageText(ManualPageFile(page));
            QVERIFY2(!text.isEmpty(), qPrintable(ManualPageFile(page)));
            QCOMPARE(Captures(text, QStringLiteral("<h1[^>]*>([^<]*)</h1>")),
                     QStringList{ManualPageTitle(page)});
            QCOMPARE(Captures(text, QStringLiteral("<title>([^<]*)</title>")),
                     QStringList{ManualPageTitle(page)});
        }
        QVERIFY(Ids(PageText(ManualPageFile(ManualPage::ItemTexts))).contains(ManualAnchor::NumberingTags));
    }

    // The installer carries the files the program names; the package carries the folder.
    void everyShippedFileIsCarried() {
        QStringList shipped = Source.entryList(QDir::Files);
        QStringList carried = ManualFiles();
        shipped.sort();
        carried.sort();
        QCOMPARE(carried, shipped);
    }

    void localLinksLand_data() {
        QTest::addColumn<QString>("page");
        for (const QString& file : Source.entryList({QStringLiteral("*.html")}, QDir::Files))
            QTest::newRow(qPrintable(file)) << file;
    }

    // Every link of every page: a page or style sheet of the manual's folder, and an anchor that
    // page holds; anchors are unique within their page.
    void localLinksLand() {
        QFETCH(QString, page);
        const QString text = PageText(page);
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        const QStringList ids = Ids(text);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        const QStringList links = Captures(text, QStringLiteral("\\shref=\"([^\"]*)\""));
        QVERIFY(!links.isEmpty());
        for (const QString& link : links) {
            const QUrl url(link);
            QVERIFY2(url.isRelative() && url.path().indexOf('/') < 0, qPrintable(page + ": " + link));
            const QString target = url.path().isEmpty() ? page : url.path();
            QVERIFY2(QFileInfo(Source.filePath(target)).isFile(), qPrintable(page + ": " + link));
            if (url.hasFragment())
                QVERIFY2(Ids(PageText(target)).contains(url.fragment()), qPrintable(page + ": " + link));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ManualPages)
#include "tst_ManualPages.moc"
