// Windows-1252 conversion and the scramble shift: the two steps between a text and its bytes.
#include "Cp1252.h"
#include "ScrambleCodec.h"

#include <QTest>

class tst_Cp1252Codec : public QObject {
    Q_OBJECT
private slots:
    // Byte codes 0 to 255 are appended in order, so each index of the decoded text equals its byte
    // code. One character must come out per byte, and encoding must give back the exact bytes.
    // This shows that undefined positions such as 0x81 survive both directions.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int code = 0; code < 256; ++code)
            all.append(char(code));
        const QString text = FromCp1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text[0x80], QChar(0x20AC)); // €
        QCOMPARE(text[0x81], QChar(0x81));   // undefined bytes keep their code
        QCOMPARE(ToCp1252(text), std::optional<QByteArray>(all));
    }

    void encoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");
        QTest::addRow("ascii and CR LF") << "Line one\r\nLine two" << true;
        QTest::addRow("western letters") << QString::fromUtf8("café Ærø œuvre") << true;
        QTest::addRow("euro and quotes") << QString::fromUtf8("€ “quoted” – dash") << true;
        QTest::addRow("greek letter") << QString::fromUtf8("Ω") << false;
        QTest::addRow("emoji") << QString::fromUtf8("ok 😀") << false;
        QTest::addRow("cyrillic in the middle") << QString::fromUtf8("abc Ж def") << false;
    }
    // ToCp1252 gives an empty optional when any character has no Windows-1252 byte. Only storable
    // rows dereference it and decode the bytes back.
    void encoding() {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        const auto bytes = ToCp1252(text);
        QCOMPARE(bytes.has_value(), storable);
        if (storable)
            QCOMPARE(FromCp1252(*bytes), text);
    }

    void scramble_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("encode");
        QTest::addColumn<bool>("succeeds");
        QTest::addRow("write text") << QByteArray("Quiz \r\n") << true << true;
        QTest::addRow("write NULs") << QByteArray(3, '\0') << true << true;
        // 255 - ScrambleOffset is the highest byte the encode shift still fits into one byte. The
        // 0xff in the next row lies above it and must be refused.
        QTest::addRow("write highest storable") << QByteArray(1, char(255 - ScrambleOffset)) << true << true;
        QTest::addRow("write code above the range") << QByteArray("ab\xff") << true << false;
        QTest::addRow("read lowest stored") << QByteArray(1, char(ScrambleOffset)) << false << true;
        // The explicit size keeps the trailing NUL, which the string literal alone would cut off.
        QTest::addRow("read byte below the offset") << QByteArray("ab\0", 3) << false << false;
    }
    void scramble() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, encode);
        QFETCH(bool, succeeds);
        // ScrambleText shifts its argument in place, so it works on a copy and the original is
        // kept for comparison.
        QByteArray shifted = bytes;
        QCOMPARE(ScrambleText(shifted, encode), succeeds);
        if (!succeeds) {
            QCOMPARE(shifted, bytes); // a failed call changes nothing
            return;
        }
        QCOMPARE(shifted.size(), bytes.size());
        QVERIFY(shifted != bytes);
        // Shifting the other way must give back the original bytes exactly.
        QVERIFY(ScrambleText(shifted, !encode));
        QCOMPARE(shifted, bytes);
    }
};

QTEST_GUILESS_MAIN(tst_Cp1252Codec)
#include "tst_Cp1252Codec.moc"
