// The inline editor's box holds a limited number of characters: what a change keeps of itself.
#include "InlineEditorText.h"

#include <QTest>

// Each row is cut to at most five characters. The overflow is taken first from just before the
// cursor, which is what was just typed, and the rest from the end. For example, in "ab1234cd" with
// the cursor at 6 the overflow is 3, so "234" goes and the cursor moves back to 3. In "aXYZbcd"
// with the cursor at 1, only "a" lies before it, so one more character, "d", goes from the end and
// the cursor ends at 0.
class tst_InlineEditorText : public QObject {
    Q_OBJECT

private slots:
    void fitToLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");

        // At most five characters.
        QTest::addRow("fits") << "abcde" << 5 << "abcde" << 5;
        QTest::addRow("typed at the end of a full box") << "abcdeX" << 6 << "abcde" << 5;
        QTest::addRow("typed in the middle of a full box") << "abXcde" << 3 << "abcde" << 2;
        QTest::addRow("typed at the start of a full box") << "Xabcde" << 1 << "abcde" << 0;
        QTest::addRow("paste cut to fit") << "ab1234cd" << 6 << "ab1cd" << 3;
        QTest::addRow("replaced whole, cursor at the start") << "abcdefg" << 0 << "abcde" << 0;
        QTest::addRow("replaced whole, cursor at the end") << "abcdefg" << 7 << "abcde" << 5;
        QTest::addRow("cursor nearer the start than the overflow") << "aXYZbcd" << 1 << "XYZbc" << 0;
    }
    void fitToLength() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        QCOMPARE(FitToLength({text, cursor}, 5), (EditedText{kept, keptCursor}));
    }
};

QTEST_GUILESS_MAIN(tst_InlineEditorText)
#include "tst_InlineEditorText.moc"
