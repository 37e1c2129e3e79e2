// Laying a caption out on a surface: where each run lands, and where lines wrap.
#include "CaptionLayout.h"
#include "DrawingSurface.h"

#include <QTest>

namespace {

// Every character is 10 pixels wide (12 in bold) and a line 20 pixels high (30 in bold).
class RecordingSurface : public DrawingSurface {
public:
    // The width is fixed, so each row of the wrap test chooses the exact pixel of the right edge.
    explicit RecordingSurface(int width) : m_width(width) {}

    // Each entry is formatted as "x,y:'text'", with "@B" added when bold.
    QStringList runs; // "x,y:'text'", with "@B" when bold; a line's words and blanks come as one run
    // Counts Clear calls, so a test can require exactly one per render.
    int clears = 0;

    int ClientWidth() const override { return m_width; }
    // Clearing also drops the recorded runs, so only the last render's runs remain.
    void Clear() override {
        ++clears;
        runs.clear();
    }
    int TextWidth(QStringView text, const TextStyle& style) override {
        return int(text.size()) * (style.Bold ? 12 : 10);
    }
    int LineHeight(const TextStyle& style) override { return style.Bold ? 30 : 20; }
    void DrawText(QPoint topLeft, QStringView text, const TextStyle& style) override {
        runs.append(
            QString("%1,%2:'%3'%4").arg(topLeft.x()).arg(topLeft.y()).arg(text).arg(style.Bold ? "@B" : ""));
    }

private:
    const int m_width;
};

} // namespace

class tst_CaptionLayout : public QObject {
    Q_OBJECT
private slots:
    // With 10 pixels a character, "ab " reaches 30 and "cd" ends at 50. A width of 50 wraps it and
    // 51 keeps it, so a word must end strictly before the edge. The half-word row puts "cd" at y
    // 30, bold's height, after a plain first line. In "abcd  e" the empty word between the blanks
    // ends on the edge at 50, so it wraps and carries " e" to the next line.
    void wrap_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("runs");
        QTest::addRow("word after the space wraps") << "a b" << 25 << QStringList{"0,0:'a '", "0,20:'b'"};
        QTest::addRow("word ending on the edge wraps")
            << "ab cd" << 50 << QStringList{"0,0:'ab '", "0,20:'cd'"};
        QTest::addRow("word ending a pixel short stays") << "ab cd" << 51 << QStringList{"0,0:'ab cd'"};
        // The 80-pixel word is wider than the line, so it moves down even from the first line,
        // leaves that line empty and is drawn unbroken.
        QTest::addRow("over-wide word first leaves an empty line")
            << "abcdefgh" << 50 << QStringList{"0,20:'abcdefgh'"};
        QTest::addRow("over-wide word later")
            << "a abcdefgh" << 50 << QStringList{"0,0:'a '", "0,20:'abcdefgh'"};
        QTest::addRow("halves of a word wrap apart, measured and spaced bold")
            << "xx ab<b>cd" << 60 << QStringList{"0,0:'xx ab'", "0,30:'cd'@B"};
        QTest::addRow("pen goes on after a trailing space")
            << "a <b>b" << 100 << QStringList{"0,0:'a '", "20,0:'b'@B"};
        QTest::addRow("an empty word is fitted too")
            << "abcd  e" << 50 << QStringList{"0,0:'abcd '", "0,20:' e'"};
        QTest::addRow("CR LF breaks the line")
            << "Line1\r\nLine2" << 200 << QStringList{"0,0:'Line1'", "0,20:'Line2'"};
        QTest::addRow("LF breaks the line") << "a\nb" << 200 << QStringList{"0,0:'a'", "0,20:'b'"};
        // A CR without LF is kept as a character inside the run.
        QTest::addRow("lone CR is a character") << "a\rb" << 200 << QStringList{"0,0:'a\rb'"};
        QTest::addRow("tab is a blank") << "a\tb" << 25 << QStringList{"0,0:'a\t'", "0,20:'b'"};
        QTest::addRow("<> first leaves the first line empty") << "<>x" << 200 << QStringList{"0,20:'x'"};
        QTest::addRow("<> takes the height of the font in force")
            << "<b>a<>b" << 200 << QStringList{"0,0:'a'@B", "0,30:'b'@B"};
        QTest::addRow("empty caption") << "" << 200 << QStringList{};
    }
    void wrap() {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(QStringList, runs);
        RecordingSurface surface(width);
        RenderCaption(surface, caption, TextStyle{}, true);
        // An empty caption still clears the surface once.
        QCOMPARE(surface.clears, 1);
        QCOMPARE(surface.runs, runs);
    }

    // "abc def" is 70 pixels on a 30-pixel surface but stays whole. The bold piece starts at 70,
    // where the plain one ends.
    void withoutWrapEachPieceIsOneRun() {
        RecordingSurface surface(30);
        RenderCaption(surface, "abc def<b>gh", TextStyle{}, false);
        QCOMPARE(surface.runs, (QStringList{"0,0:'abc def'", "70,0:'gh'@B"}));
    }

    // RenderCaption returns the plain caption. The caption's own CR LF is kept and <> adds another
    // CR LF.
    void plainCaptionKeepsTheCaptionsBreaks() {
        RecordingSurface surface(200);
        QCOMPARE(RenderCaption(surface, "Line1\r\nLine2<>x", TextStyle{}, true),
                 QString("Line1\r\nLine2\r\nx"));
    }
};

// No widgets are needed, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_CaptionLayout)
#include "tst_CaptionLayout.moc"
