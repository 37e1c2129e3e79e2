// The strength meter of a new password: its word by length and content, its colour by length
// and the width of its bar.
#include "PasswordStrength.h"

#include <QTest>

// Registers StrengthColour with Qt's type system so it can be a column type in colour_data and be
// read back with QFETCH.
Q_DECLARE_METATYPE(StrengthColour)

class tst_PasswordStrength : public QObject {
    Q_OBJECT

private slots:
    // The rows pin each boundary on both sides. Up to 12 characters the word follows length alone:
    // 0 to 5 give Weak, 6 to 8 Fair and 9 to 12 Strong. From 13 to 19, a text of letters only, or
    // one that reads as a number, gets no word, while a text with a digit or an inner blank does
    // get one.
    void word_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word"); // empty: the word shown stays as it was

        QTest::addRow("empty") << ""
                               << "Weak";
        QTest::addRow("5") << "abcde"
                           << "Weak";
        QTest::addRow("6") << "abcdef"
                           << "Fair";
        QTest::addRow("8") << "abcdefgh"
                           << "Fair";
        QTest::addRow("9") << "abcdefghi"
                           << "Strong";
        QTest::addRow("12") << QString(12, 'a') << "Strong";
        QTest::addRow("13 letters") << QString(13, 'a') << "";
        QTest::addRow("15 letters") << QString(15, 'a') << "";
        QTest::addRow("15 with a digit") << QString(14, 'a') + "7"
                                         << "Very Strong";
        QTest::addRow("16 with a digit") << "7" + QString(15, 'a') << "Very Strong";
        // "1234567890123", "-1234567890.12" and "12345678901e10" all read as numbers, sign,
        // decimal point and exponent included, so they get no word. The blank in the next row
        // stops "1234567 890123" reading as a number.
        QTest::addRow("13 digits, a number") << "1234567890123"
                                             << "";
        QTest::addRow("14, a signed decimal") << "-1234567890.12"
                                              << "";
        QTest::addRow("14, a number with an exponent") << "12345678901e10"
                                                       << "";
        QTest::addRow("14 digits and a blank inside") << "1234567 890123"
                                                      << "Very Strong";
        QTest::addRow("17 with a digit") << "passphrase number9"
                                         << "Too Strong";
        QTest::addRow("19 letters") << QString(19, 'a') << "";
        QTest::addRow("19 digits") << QString(19, '9') << "";
        // At 20 characters content stops mattering: 19 letters or 19 digits give no word, while 20
        // of either give Unbreakable!. The word then moves on at 24, 29 and 33 characters.
        QTest::addRow("20 letters") << QString(20, 'a') << "Unbreakable!";
        QTest::addRow("20 digits") << QString(20, '9') << "Unbreakable!";
        QTest::addRow("23") << QString(23, 'a') << "Unbreakable!";
        QTest::addRow("24") << QString(24, 'a') << "I won't remember that";
        QTest::addRow("28") << QString(28, 'a') << "I won't remember that";
        QTest::addRow("29") << QString(29, 'a') << "Would you?";
        QTest::addRow("32") << QString(32, 'a') << "Would you?";
        QTest::addRow("33") << QString(33, 'a') << "Seriously?!";
        QTest::addRow("35") << QString(35, 'a') << "Seriously?!";
    }

    void word() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        // value_or(QString()) turns an absent word into an empty string, so it matches the rows
        // whose word column is empty.
        QCOMPARE(PasswordStrengthWord(text).value_or(QString()), word);
    }

    void colour_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<StrengthColour>("colour");

        // The second component rises by 18 per character until c, which is 18 times the length,
        // reaches 180 at 10 characters. Past that, the first component falls by c minus 180, so 11
        // characters give 180 - 18 = 162 and 20 give 0. The third stays 5, and lengths past 20
        // keep the colour of 20.
        QTest::addRow("0") << 0 << StrengthColour{180, 0, 5};
        QTest::addRow("1") << 1 << StrengthColour{180, 18, 5};
        QTest::addRow("9: c = 162") << 9 << StrengthColour{180, 162, 5};
        QTest::addRow("10: c = 180") << 10 << StrengthColour{180, 180, 5};
        QTest::addRow("11: c = 198") << 11 << StrengthColour{162, 180, 5};
        QTest::addRow("19: c = 342") << 19 << StrengthColour{18, 180, 5};
        QTest::addRow("20: c = 360") << 20 << StrengthColour{0, 180, 5};
        QTest::addRow("35") << 35 << StrengthColour{0, 180, 5};
    }

    void colour() {
        QFETCH(int, length);
        QFETCH(StrengthColour, colour);
        QCOMPARE(PasswordStrengthColour(length), colour);
        // The same colour must come out of PasswordStrength for any text of that length, so the
        // colour depends on length only, not on content or on the 350 box.
        QCOMPARE(PasswordStrength(QString(length, 'x'), 350).colour, colour);
    }

    void bar_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("width");

        // 350 / 35 * n * 1.7 = 17 n.
        QTest::addRow("empty") << 0 << false << 0;
        // From 20 characters the bar takes the whole 350 box rather than 17 × 20 = 340, and it
        // stays there at 35. Only an empty text hides the bar, with width 0.
        QTest::addRow("1") << 1 << true << 17;
        QTest::addRow("10") << 10 << true << 170;
        QTest::addRow("19") << 19 << true << 323;
        QTest::addRow("20 fills the box") << 20 << true << 350;
        QTest::addRow("35 fills the box") << 35 << true << 350;
    }

    void bar() {
        QFETCH(int, length);
        QFETCH(bool, visible);
        QFETCH(int, width);
        // 350 is the box width the bar is scaled to, as in the formula above bar_data's rows.
        const PasswordStrengthView view = PasswordStrength(QString(length, 'x'), 350);
        QCOMPARE(view.visible, visible);
        QCOMPARE(view.barWidth, width);
    }
};

QTEST_GUILESS_MAIN(tst_PasswordStrength)
#include "tst_PasswordStrength.moc"
