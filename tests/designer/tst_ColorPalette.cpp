// The colour palette's cells, their colours and the colour tags it writes.
#include "ColorPalette.h"

#include <QTest>

Q_DECLARE_METATYPE(FieldText)

char* toString(const FieldText& field) {
    return QTest::toString(QString("%1 (%2, %3)").arg(field.text).arg(field.selStart).arg(field.selLength));
}

class tst_ColorPalette : public QObject {
    Q_OBJECT
private slots:
    // The numbers written into "<color=N>", cell by cell.
    void colours() {
        // Forty values, eight per row across five rows, are listed from cell 1 onward; the loop
        // checks them up to PaletteCellCount.
        const QList<quint32> expected{
            16777215, 12632319, 12640511, 12648447, 12648384, 16777152, 16761024, 16761087,
            14737632, 8421631,  8438015,  8454143,  8454016,  16777088, 16744576, 16744703,
            12632256, 255,      33023,    65535,    65280,    16776960, 16711680, 16711935,
            8421504,  192,      16576,    49344,    49152,    12632064, 12582912, 12583104,
            0,        64,       4210816,  16448,    16384,    4210688,  4194304,  4194368,
        };
        for (int cell = 1; cell <= PaletteCellCount; ++cell)
            QVERIFY2(PaletteColor(cell) == expected[cell - 1], qPrintable(QString("cell %1").arg(cell)));
    }

    void cells_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("square");
        // Cells step 17 pixels: cell = x / 17 + 8 × (y / 17) + 1, so (20, 40) gives 1 + 16 + 1 =
        // 18, and its 14-pixel square starts 5 pixels into each step, at (22, 39).
        QTest::addRow("top left") << QPoint(0, 0) << 1 << QRect(5, 5, 14, 14);
        QTest::addRow("last pixel of cell 1") << QPoint(16, 16) << 1 << QRect(5, 5, 14, 14);
        QTest::addRow("second column") << QPoint(17, 0) << 2 << QRect(22, 5, 14, 14);
        QTest::addRow("red") << QPoint(20, 40) << 18 << QRect(22, 39, 14, 14);
        QTest::addRow("black") << QPoint(0, 70) << 33 << QRect(5, 73, 14, 14);
        QTest::addRow("last cell above the strip") << QPoint(135, 83) << 40 << QRect(124, 73, 14, 14);
        // An x of 140 would fall in column 8, one past the last, so it is held in the last column
        // of the same row, which gives cell 8.
        QTest::addRow("right margin stays in its row") << QPoint(140, 0) << 8 << QRect(124, 5, 14, 14);
    }
    void cells() {
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        QFETCH(QRect, square);
        QCOMPARE(PaletteCell(point.x(), point.y()), cell);
        QCOMPARE(PaletteCellSquare(cell), square);
    }

    void colourTags_data() {
        QTest::addColumn<FieldText>("field");
        QTest::addColumn<int>("cell");
        QTest::addColumn<FieldText>("tagged");
        QTest::addRow("red around the selection")
            << FieldText{"a red b", 2, 3} << 18 << FieldText{"a <color=255>red</color> b", 13, 3};
        QTest::addRow("black is colour 0")
            << FieldText{"red", 0, 3} << 33 << FieldText{"<color=0>red</color>", 9, 3};
        // With no selection, an empty pair is inserted, and the caret lands between the opening
        // and closing tags.
        QTest::addRow("empty pair around the caret")
            << FieldText{"ab", 1, 0} << 23 << FieldText{"a<color=16711680></color>b", 17, 0};
    }
    void colourTags() {
        QFETCH(FieldText, field);
        QFETCH(int, cell);
        QFETCH(FieldText, tagged);
        // The number written into the tag is the cell's palette colour, so each row tests the cell
        // lookup and the tag writing together.
        QCOMPARE(InsertColorTag(field, PaletteColor(cell)), tagged);
    }
};

QTEST_GUILESS_MAIN(tst_ColorPalette)
#include "tst_ColorPalette.moc"
