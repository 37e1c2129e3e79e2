/*
 * Builds the non-modal Randolute pop-up: a white chart frame holding four bar frames with
 * percentage and letter labels, a Close button and a one-second timer. Open resets the countdown,
 * draws every slot flat in its initial colour, greys the labels of hidden slots, starts the timer
 * and shows the window. Each tick goes through CountdownStep, which counts down on the button; on
 * the first tick it draws the predicted bars and plays the voice, and at zero it stops the timer
 * and rejects. hideEvent stops the timer so a hidden window does nothing more.
 */
#include "frmHint.h"

#include "ColorCodes.h"
#include "Prediction.h"
#include "Program.h"
#include "SoundEffects.h"
#include "UiFont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Open resets m_countdown to this; after the first tick the button reads "Close (10)", and it
// closes on the tick that shows "Close (0)".
constexpr qint16 CountdownSeconds = 11;
// CountdownStep draws the chart when the count equals CountdownSeconds minus this, so with 11 and
// 1 it comes on the first tick, at 10.
constexpr qint16 ChartDelaySeconds = 1;
constexpr int ChartWidth = 200;
constexpr int ChartHeight = 136;
constexpr int BarWidth = 26;
// Bars start at 20, 68, 116 and 164; the last ends at 190, inside the 200-pixel chart.
constexpr int BarPitch = 48;
constexpr int FirstBarLeft = 20;
constexpr int LabelWidth = 44;
constexpr int LabelHeight = 14;

// One colour per slot, in the order of the letters A to D; Open paints the bars with these until
// the prediction arrives.
constexpr std::array<ColorCode, 4> InitialBarColors{16761024, 12648384, 12640511, 12632319};
constexpr ColorCode ButtonShadowColor = SystemColorFlag | 16;

int BarLeft(int slot) {
    return FirstBarLeft + slot * BarPitch;
}

// Centres the 44-pixel label under the 26-pixel bar: for slot 0 that is 20 + 13 - 22 = 11, so a
// label reaches past both sides of its bar.
int LabelLeft(int slot) {
    return BarLeft(slot) + BarWidth / 2 - LabelWidth / 2;
}

// setColor with only a role sets it in every colour group, so the colour holds when the widget is
// disabled or inactive too.
void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

frmHint::frmHint(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
    setObjectName("frmHint");
    setWindowTitle("Randolute");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    const QFont font = UiFont(8.25);
    setFont(font);
    // 216 by 186: the chart plus 8-pixel margins, and room below it for the 26-pixel button.
    setFixedSize(ChartWidth + 16, ChartHeight + 50);

    auto* chart = new QFrame(this);
    chart->setObjectName("shpRectangle");
    chart->setFrameShape(QFrame::Box);
    chart->setGeometry(8, 8, ChartWidth, ChartHeight);
    chart->setAutoFillBackground(true);
    SetColor(*chart, QPalette::Window, Qt::white);
    SetColor(*chart, QPalette::WindowText, QColor(128, 128, 128));

    for (int slot = 0; slot < 4; ++slot) {
        const QString index = QString::number(slot + 1);
        // Bars and labels are children of the chart, so their geometry is relative to it; bars and
        // percentages get theirs only in DrawBar.
        auto* bar = new QFrame(chart);
        bar->setObjectName("shpBars" + index);
        bar->setFrameShape(QFrame::Box);
        bar->setAutoFillBackground(true);
        SetColor(*bar, QPalette::WindowText, QColor(64, 64, 64));
        m_bars[slot] = bar;

        m_percents[slot] = new QLabel(chart);
        m_percents[slot]->setObjectName("lblPercents" + index);
        m_percents[slot]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

        m_letters[slot] = new QLabel(QString(QChar('A' + slot)), chart);
        m_letters[slot]->setObjectName("lblLetters" + index);
        m_letters[slot]->setAlignment(Qt::AlignCenter);
        // Letters are placed once, 4 pixels below the base line from which the bars grow upward.
        m_letters[slot]->setGeometry(LabelLeft(slot), ChartBaseLine + 4, LabelWidth, LabelHeight);
        QFont bold = font;
        bold.setBold(true);
        m_letters[slot]->setFont(bold);
    }

    m_cmdClose = new QPushButton("Close", this);
    m_cmdClose->setObjectName("cmdClose");
    m_cmdClose->setGeometry(8, ChartHeight + 16, ChartWidth, 26);
    m_cmdClose->setDefault(true);
    // reject hides the dialog, so hideEvent stops the countdown as well.
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    m_tmrClose = new QTimer(this);
    m_tmrClose->setObjectName("tmrClose");
    m_tmrClose->setInterval(1000);
    // The timer is started only by Open.
    connect(m_tmrClose, &QTimer::timeout, this, [this] { CountdownStep(); });
}

// May be called again while the window is already up: the countdown, caption and bars all start
// over, and the slots and answer are kept for the prediction drawn on the first tick.
void frmHint::Open(const std::array<bool, 4>& visibleSlots, int ranAnswer) {
    m_visibleSlots = visibleSlots;
    m_ranAnswer = ranAnswer;
    m_countdown = CountdownSeconds;
    m_cmdClose->setText("Close");

    for (int slot = 0; slot < 4; ++slot) {
        // A default bar carrying only the slot's colour replaces whatever an earlier opening drew.
        PredictionBar flat;
        flat.FillColor = quint32(InitialBarColors[slot]);
        DrawBar(slot, flat);
    }
    const QColor normal = palette().color(QPalette::WindowText);
    const QColor grey = ToQColor(ButtonShadowColor, palette());
    for (int slot = 0; slot < 4; ++slot) {
        const QColor text = visibleSlots[slot] ? normal : grey;
        SetColor(*m_letters[slot], QPalette::WindowText, text);
        SetColor(*m_percents[slot], QPalette::WindowText, text);
    }

    m_tmrClose->start();
    show();
}

void frmHint::CountdownStep() {
    // Decrements before showing, so the caption gives the seconds left after this tick.
    --m_countdown;
    m_cmdClose->setText(QString("Close (%1)").arg(m_countdown));
    if (m_countdown <= 0) {
        m_tmrClose->stop();
        reject();
        return;
    }
    // An equality test, so the chart and voice come once per opening.
    if (m_countdown == CountdownSeconds - ChartDelaySeconds) {
        const Services& services = m_program.services();
        // Bars not marked Shown keep the flat bar drawn by Open.
        const Prediction prediction = ShowPrediction(m_visibleSlots, m_ranAnswer, services.random);
        for (int slot = 0; slot < 4; ++slot)
            if (prediction.Bars[slot].Shown)
                DrawBar(slot, prediction.Bars[slot]);
        PlaySoundEffect(services.sound, m_program.session().SoundOn(), services.paths,
                        SoundEffect::VoiceResult);
    }
}

// The bar grows up from ChartBaseLine: a height of 40 puts its top 40 pixels above the base line;
// the percentage label goes where LabelTop says.
void frmHint::DrawBar(int slot, const PredictionBar& bar) {
    const int height = qRound(bar.Height()); // a bar of 0 % has no height
    m_bars[slot]->setGeometry(BarLeft(slot), ChartBaseLine - height, BarWidth, height);
    SetColor(*m_bars[slot], QPalette::Window, ToQColor(ColorCode(bar.FillColor), palette()));
    m_percents[slot]->setText(bar.Text);
    m_percents[slot]->setGeometry(LabelLeft(slot), qRound(bar.LabelTop()), LabelWidth, LabelHeight);
}

// A closed pop-up counts no further: no chart and no voice after the test-taker closed it.
void frmHint::hideEvent(QHideEvent* event) {
    // Covers the close box and Escape too, which hide the dialog without going through
    // CountdownStep.
    m_tmrClose->stop();
    QDialog::hideEvent(event);
}
