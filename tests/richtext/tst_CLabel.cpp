// The rich label: when it renders, what it reads back, and what its image shows.
#include "CLabel.h"
#include "CaptionLayout.h"
#include "PainterSurface.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using LabelAction = std::function<void(CLabel&)>;
// Registering the std::function type lets each data row carry an action in a QVariant column,
// which QFETCH then reads back.
Q_DECLARE_METATYPE(LabelAction)

namespace {

// Colours are packed as red | green << 8 | blue << 16, as the back-colour check in
// loadedStartsPlain shows, so all three channels here are 255.
constexpr ColorCode White = 16777215;

// How many pixels of the image's column range look like the colour.
int CountPixels(const QImage& image, int fromX, int toX, const std::function<bool(QColor)>& looksLike) {
    int count = 0;
    // Scans every row but only columns fromX up to, and not including, toX.
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            count += looksLike(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The thresholds are strict, so anti-aliased edge pixels in mixed shades match none of these tests
// and are never counted.
bool IsRed(QColor c) {
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
bool IsBlue(QColor c) {
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}
bool IsDark(QColor c) {
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

// The painter surface, with every drawn run kept: where it starts, its text and its style.
class RecordedPainterSurface : public DrawingSurface {
public:
    // One record per DrawText call, so a test can compare where a run was placed with where the
    // run before it ends.
    struct Run {
        QPoint at;
        QString text;
        TextStyle style;
    };
    // The image and font go to a real PainterSurface, along with White and a default palette, so
    // sizes and drawing are the real ones.
    RecordedPainterSurface(QImage& image, const QFont& font) : m_surface(image, font, White, QPalette()) {}
    int ClientWidth() const override { return m_surface.ClientWidth(); }
    void Clear() override { m_surface.Clear(); }
    int TextWidth(QStringView text, const TextStyle& style) override {
        return m_surface.TextWidth(text, style);
    }
    int LineHeight(const TextStyle& style) override { return m_surface.LineHeight(style); }
    // The run is recorded first and then passed on, so the image is still painted while the test
    // reads the positions.
    void DrawText(QPoint topLeft, QStringView text, const TextStyle& style) override {
        runs.append({topLeft, text.toString(), style});
        m_surface.DrawText(topLeft, text, style);
    }
    QList<Run> runs;

private:
    PainterSurface m_surface;
};

} // namespace

class tst_CLabel : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an action and how many Rendered signals it must cause. Setting the same
    // caption still renders once, but an unchanged word wrap, the border, the enabled state and a
    // bare repaint render none. A fore colour past 24 bits is rejected without rendering.
    void renderTriggers_data() {
        QTest::addColumn<LabelAction>("action");
        QTest::addColumn<int>("renders");
        QTest::addRow("caption") << LabelAction([](CLabel& l) { l.SetCaption("Next"); }) << 1;
        QTest::addRow("same caption") << LabelAction([](CLabel& l) { l.SetCaption(l.Caption()); }) << 1;
        QTest::addRow("fore colour") << LabelAction([](CLabel& l) { l.SetForeColor(128); }) << 1;
        QTest::addRow("fore colour out of range")
            << LabelAction([](CLabel& l) { l.SetForeColor(16777216); }) << 0;
        QTest::addRow("back colour") << LabelAction([](CLabel& l) { l.SetBackColor(White); }) << 1;
        QTest::addRow("font") << LabelAction([](CLabel& l) {
            QFont font = l.font();
            font.setPointSize(font.pointSize() + 4);
            l.setFont(font);
        }) << 1;
        QTest::addRow("word wrap changed") << LabelAction([](CLabel& l) { l.SetWordWrap(false); }) << 1;
        QTest::addRow("word wrap unchanged") << LabelAction([](CLabel& l) { l.SetWordWrap(true); }) << 0;
        QTest::addRow("border") << LabelAction([](CLabel& l) { l.SetBorderStyle(LabelBorder::FixedSingle); })
                                << 0;
        QTest::addRow("enabled") << LabelAction([](CLabel& l) { l.setEnabled(false); }) << 0;
        QTest::addRow("resize") << LabelAction([](CLabel& l) { l.resize(l.width() + 10, l.height()); }) << 1;
        QTest::addRow("repaint") << LabelAction([](CLabel& l) { l.repaint(); }) << 0;
    }
    void renderTriggers() {
        QFETCH(LabelAction, action);
        QFETCH(int, renders);
        QWidget window;
        // The window is the parent and owns the label, so it is never deleted by hand.
        auto* label = new CLabel("lblQuestion", &window);
        label->setGeometry(10, 10, 200, 60);
        window.show();
        // The window is exposed before the spy starts, so the first render on show is not counted.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy rendered(label, &CLabel::Rendered);
        action(*label);
        QCOMPARE(rendered.count(), renders);
    }

    // A label built from a name alone takes the name as its caption and its base style from the
    // container's font and palette.
    void createdNewTakesTheContainer() {
        QWidget window;
        QFont font = window.font();
        font.setBold(true);
        font.setItalic(true);
        window.setFont(font);
        QPalette palette = window.palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        window.setPalette(palette);

        CLabel label("lblNotice", &window);
        QCOMPARE(label.Caption(), QString("lblNotice"));
        QCOMPARE(label.PlainCaption(), QString("lblNotice"));
        // WindowText (0, 0, 128) packs to 128 << 16 = 8388608; bold and italic come from the font
        // and underline stays off.
        QCOMPARE(label.BaseStyle(), (TextStyle{8388608, true, true, false}));

        // The later font change must leave Bold on in the base style.
        font.setBold(false);
        label.setFont(font);
        QVERIFY(label.BaseStyle().Bold); // only a new label takes the font's flags
    }

    // A label loaded from stored properties takes its base colour from the stored ForeColor with
    // all flags off, even though the stored font is bold.
    void loadedStartsPlain() {
        QWidget window;
        QFont bold = window.font();
        bold.setBold(true);
        CLabelProperties stored;
        stored.Caption = "<b>Who</b> wrote it?";
        stored.ForeColor = 255;
        stored.BackColor = 16777216; // not a colour: the container's stays
        stored.Font = bold;
        stored.WordWrap = false;
        stored.Enabled = false;

        CLabel label("lblReviews", stored, &window);
        QCOMPARE(label.BaseStyle(), (TextStyle{255, false, false, false}));
        // The bold font still reaches the widget, though not the base style.
        QVERIFY(label.font().bold());
        const QColor container = window.palette().color(QPalette::Window);
        // The back colour read back is the container's Window colour in the same red | green << 8
        // | blue << 16 packing.
        QCOMPARE(label.BackColor(), container.red() | container.green() << 8 | container.blue() << 16);
        QCOMPARE(label.PlainCaption(), QString("Who wrote it?"));
        QVERIFY(!label.WordWrap());
        QVERIFY(!label.isEnabled());
    }

    // ForeColor reports the base colour, not a colour tag the caption leaves open. The tag itself
    // is dropped from the plain text.
    void foreColorReadsTheBase() {
        CLabel label("lblQuestion");
        label.SetForeColor(100);
        label.SetCaption("<color=255>red, never closed");
        QCOMPARE(label.ForeColor(), ColorCode(100));
        QCOMPARE(label.PlainCaption(), QString("red, never closed"));
    }

    void drawsRunsInTheirColours() {
        CLabel label("lblQuestion");
        label.resize(300, 40);
        label.SetBackColor(White);
        label.SetForeColor(0);
        // 16711680 is 255 << 16, full blue in this packing, so the first line must show blue and
        // no red. That catches the channels being read in the wrong order. The second line falls
        // back to base colour 0 and must be dark.
        label.SetCaption("<color=16711680>MMMMMMMMMM</color><>MMMMMMMMMM");
        const QImage image = label.grab().toImage();
        // The test expects each line to lie within its own half of the 40-pixel height.
        const int half = image.height() / 2;
        const QImage firstLine = image.copy(0, 0, image.width(), half);
        const QImage secondLine = image.copy(0, half, image.width(), image.height() - half);
        QVERIFY(CountPixels(firstLine, 0, firstLine.width(), IsBlue) > 20);
        QCOMPARE(CountPixels(firstLine, 0, firstLine.width(), IsRed), 0);
        QVERIFY(CountPixels(secondLine, 0, secondLine.width(), IsDark) > 20);
        QCOMPARE(CountPixels(secondLine, 0, secondLine.width(), IsBlue), 0);
    }

    // A run of words is drawn in one piece, so the next piece must start where that drawn text
    // really ends: not at the sum of its words' rounded widths, which leaves a gap or an overlap
    // before a bold or coloured word.
    void styledPieceStartsWhereTheTextBeforeItEnds_data() {
        QTest::addColumn<qreal>("pointSize");
        // Fractional sizes such as 10.5 give advances that rounding per word would get wrong.
        for (qreal size : {8.0, 9.0, 10.5, 12.0, 15.0})
            QTest::addRow("%g pt", size) << size;
    }
    void styledPieceStartsWhereTheTextBeforeItEnds() {
        QFETCH(qreal, pointSize);
        QFont font;
        font.setPointSizeF(pointSize);
        // The image is wide enough that the test expects the whole caption on one line; the y
        // check below enforces it.
        QImage image(1600, 400, QImage::Format_ARGB32_Premultiplied);
        RecordedPainterSurface surface(image, font);
        // The base style is default-constructed and wrapping is on.
        RenderCaption(surface,
                      "Which of these animals is the largest mammal that has ever lived on the earth "
                      "<b>today</b> and also <i>in the past,</i> <color=255>as far as we know</color>? "
                      "<u>Choose</u> one.",
                      {}, true);
        const QList<RecordedPainterSurface::Run>& runs = surface.runs;
        // The caption changes style eight times, so there are many joins to check; fewer than six
        // runs fail at once.
        QVERIFY(runs.size() >= 6);
        for (qsizetype i = 1; i < runs.size(); ++i) {
            const RecordedPainterSurface::Run& before = runs[i - 1];
            QCOMPARE(runs[i].at.y(), before.at.y());
            // The run's font is rebuilt from its style. Colour does not change widths, so it is
            // left out. Kerning and shaping are turned off for the measurement.
            QFont drawn = font;
            drawn.setBold(before.style.Bold);
            drawn.setItalic(before.style.Italic);
            drawn.setUnderline(before.style.Underline);
            drawn.setKerning(false);
            drawn.setStyleStrategy(QFont::PreferNoShaping);
            // QFontMetricsF is given the image as its paint device, so its resolution applies and
            // the advance stays fractional.
            const qreal end = before.at.x() + QFontMetricsF(drawn, &image).horizontalAdvance(before.text);
            // Start points are whole pixels while the end is fractional, so half a pixel of
            // difference is allowed.
            QVERIFY2(qAbs(runs[i].at.x() - end) <= 0.5,
                     qPrintable(QString("'%1' starts at %2, the text before it ends at %3")
                                    .arg(runs[i].text)
                                    .arg(runs[i].at.x())
                                    .arg(end)));
        }
    }

    void emptyCaptionClearsToTheBackground() {
        CLabel label("lblQuestion");
        label.resize(100, 30);
        // 255 is full red in this packing, so every pixel must be red: an empty caption paints
        // only the background.
        label.SetBackColor(255);
        label.SetCaption("");
        const QImage image = label.grab().toImage();
        QCOMPARE(CountPixels(image, 0, image.width(), IsRed), image.width() * image.height());
        QCOMPARE(label.PlainCaption(), QString());
    }

    void clickOnlyWhenEnabled_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addRow("enabled") << true << 1;
        QTest::addRow("disabled") << false << 0;
    }
    // Click must fire for a left click only while the label is enabled.
    void clickOnlyWhenEnabled() {
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QWidget window;
        auto* label = new CLabel("lblNotice", &window);
        label->setGeometry(0, 0, 100, 30);
        label->setEnabled(enabled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(label, &CLabel::Click);
        // The label is found by the name passed to its constructor, so that name must become its
        // object name.
        QTest::mouseClick(window.findChild<CLabel*>("lblNotice"), Qt::LeftButton);
        QCOMPARE(clicked.count(), clicks);
    }

    // A screen reader reads static text: the caption as shown, without its tags.
    void readAsPlainText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addRow("tags") << "The <b>Red</b> <color=255>Planet</color>"
                              << "The Red Planet";
        QTest::addRow("line break") << "first<>second"
                                    << "first\nsecond";
        QTest::addRow("escaped") << "<<b>>"
                                 << "<b>";
        QTest::addRow("empty") << ""
                               << "";
    }
    void readAsPlainText() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        CLabel label("lblQuestion");
        label.resize(200, 40);
        // A caption is set before the interface is queried, so the test checks that the name
        // follows later caption changes.
        label.SetCaption("before");
        // The interface is owned by Qt's accessibility cache and is not deleted here.
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&label);
        QCOMPARE(text->role(), QAccessible::StaticText);
        label.SetCaption(caption);
        QCOMPARE(text->text(QAccessible::Name), name);
    }
};

// QTEST_MAIN creates a QApplication here because the tests show widgets; the layout and parser
// tests run without a GUI.
QTEST_MAIN(tst_CLabel)
#include "tst_CLabel.moc"
