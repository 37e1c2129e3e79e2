// The shared helpers that act on widgets.
#include "WidgetHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class tst_WidgetHelpers : public QObject {
    Q_OBJECT
private slots:
    void selectAllText() {
        QLineEdit box("Biology");
        box.show();
        // The box is shown and waited on until exposed so that it can take focus; the hasFocus
        // check after SelectAllText relies on that.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        SelectAllText(box, true);
        QCOMPARE(box.selectedText(), QString("Biology"));
        QVERIFY(box.hasFocus());
    }

    void deselectAll() {
        QListWidget list;
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.addItems({"a", "b", "c"});
        // All three items start selected, so an empty selection afterwards shows that every item
        // was cleared, not just the current one.
        list.selectAll();
        DeselectAllListItems(list);
        QVERIFY(list.selectedItems().isEmpty());
    }

    void clipToInset() {
        QPushButton button("OK");
        button.resize(40, 20);
        ClipToInset(button, 1);
        // A 40 by 20 button inset by 1 on each side leaves a 38 by 18 mask starting at (1, 1).
        QCOMPARE(button.mask().boundingRect(), QRect(1, 1, 38, 18));
    }

    void fontInstalled() {
        QVERIFY(!FontInstalled("No Such Font 7f3a"));
        const QString family = QFontInfo(QApplication::font()).family();
        // The application font's own family, upper-cased, must still be found, so the lookup
        // ignores case.
        QVERIFY(FontInstalled(family.toUpper()));
    }
};

QTEST_MAIN(tst_WidgetHelpers)
#include "tst_WidgetHelpers.moc"
