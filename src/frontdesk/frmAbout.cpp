/*
 * Builds the About dialog in code: an emblem, a shadowed title, the version caption, a contact
 * line, a description and a website label that opens the program's web page when clicked. Each
 * time the dialog is shown, showEvent resets the fade counter, paints the link with the first fade
 * entry and starts m_fade. Every tick then calls FadeStep, which paints the link with the next
 * LinkFadeColour entry until the counter reaches LinkFadeSteps and the timer stops. VersionCaption
 * and LinkFadeColour are free functions that depend on no dialog state.
 */
#include "frmAbout.h"

#include "Helpers.h"
#include "Launcher.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "UiFont.h"
#include "WidgetHelpers.h"
#include "clsLabelHover.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Paths in the Qt resource system, marked by the leading colon.
constexpr char EmblemPicture[] = ":/frontdesk/about/about_emblem.svg";
constexpr char MailPicture[] = ":/frontdesk/about/about_mail.svg";
// Each picture label is fixed to the same pixel size its picture is drawn at.
constexpr int EmblemSize = 64;
constexpr int MailSize = 16;
// Fixed width of the wrapped description, so its lines always break in the same places.
constexpr int TextWidth = 380;

// Ends of the link fade: entry 0 is FadeStart, and entry LinkFadeSteps would be FadeEnd.
const QColor FadeStart(240, 240, 240);
const QColor FadeEnd(0, 0, 192);
const QColor TitleColour(64, 64, 64);
const QColor TitleShadowColour(200, 200, 200);

// Plain-text format, so quotes, ampersands and angle brackets in the text are shown as typed and
// are never read as rich text.
QLabel* PlainLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Only WindowText changes; the rest of the label's palette is kept.
void Colour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// Built on every call, with %1 replaced by ProgramTitle; the explicit line breaks sit inside a
// label that also word-wraps.
QString Description() {
    return QString("\"Quiz making and taking have never been easier!\"\n\n"
                   "This utility is NOT meant for a \"serious\" kind of academic test, because it is more "
                   "of a playful type,\nand everything is done within the program.\n"
                   "It does not produce nor create HTML quizzes.\n\n"
                   "Thank you for using %1!")
        .arg(ProgramTitle);
}

// The title over a light grey copy one pixel down and to the right.
QWidget* ShadowedTitle(QWidget* parent) {
    auto* area = new QWidget(parent);
    QFont font = UiFont(14);
    font.setBold(true);
    // The shadow is created before the title, so as the earlier sibling it is painted under the
    // title.
    auto* shadow = PlainLabel("lblTitleShadow", ProgramTitle, area);
    auto* title = PlainLabel("lblTitle", ProgramTitle, area);
    for (QLabel* label : {shadow, title}) {
        label->setFont(font);
        // adjustSize runs after the bold font is set, so each label is sized for the larger text.
        label->adjustSize();
    }
    Colour(*shadow, TitleShadowColour);
    Colour(*title, TitleColour);
    shadow->move(1, 1);
    // The area is one pixel wider and taller than the title, so the shadow moved by (1, 1) is not
    // clipped. Its size is fixed because the labels are placed by hand, not by a layout.
    area->setFixedSize(title->width() + 1, title->height() + 1);
    return area;
}

} // namespace

// The four chained arg calls fill %1 to %4 in order with the version's parts, without padding.
QString VersionCaption(const std::array<int, 4>& version) {
    return QString("Version %1.%2.%3 Build %4")
        .arg(version[0])
        .arg(version[1])
        .arg(version[2])
        .arg(version[3]);
}

// Each channel moves linearly from its FadeStart value to its FadeEnd value and is rounded half
// away from zero. For example, step 50 gives red 240 + (0 - 240) * 0.5 = 120, green 120, and blue
// 240 + (192 - 240) * 0.5 = 216. Steps outside 0 to LinkFadeSteps are not clamped.
QColor LinkFadeColour(int step) {
    const auto channel = [step](int from, int to) {
        return int(std::lround(from + (to - from) * double(step) / LinkFadeSteps));
    };
    return QColor(channel(FadeStart.red(), FadeEnd.red()), channel(FadeStart.green(), FadeEnd.green()),
                  channel(FadeStart.blue(), FadeEnd.blue()));
}

// owner becomes the dialog's parent; the explicit flags give a fixed-size frame with a title bar
// and only a close button.
frmAbout::frmAbout(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
    // Registers the compiled resources before the pictures below are read from them.
    Q_INIT_RESOURCE(frmAbout);
    setObjectName("frmAbout");
    setWindowTitle("About");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(9));

    auto* emblem = new QLabel(this);
    emblem->setObjectName("imgEmblem");
    emblem->setFixedSize(EmblemSize, EmblemSize);
    ShowPicture(*emblem, EmblemPicture, EmblemSize);

    auto* mailIcon = new QLabel(this);
    mailIcon->setObjectName("imgMail");
    mailIcon->setFixedSize(MailSize, MailSize);
    ShowPicture(*mailIcon, MailPicture, MailSize);
    auto* mail = new QHBoxLayout;
    mail->setSpacing(6);
    mail->addWidget(mailIcon);
    mail->addWidget(PlainLabel("lblMail", ContactAddress, this));
    mail->addStretch();

    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(ShadowedTitle(this));
    heading->addWidget(PlainLabel("lblVersion", VersionCaption(ProgramVersion()), this));
    heading->addSpacing(4);
    heading->addLayout(mail);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    // Top-aligned, so the emblem stays at the top when the text column beside it is taller.
    top->addWidget(emblem, 0, Qt::AlignTop);
    top->addLayout(heading);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* description = PlainLabel("lblDesc2", Description(), this);
    description->setWordWrap(true);
    description->setFixedWidth(TextWidth);

    m_website = PlainLabel("lblWebsite", WebsiteAddress, this);
    // The hover helper is a child of the dialog and reports a click on the website label through
    // its Click signal; the address is then opened through the program's launcher service.
    auto* hover = new clsLabelHover(this);
    hover->SetLabelHover(m_website);
    connect(hover, &clsLabelHover::Click, this,
            [this] { m_program.services().launcher.OpenAddress(QUrl(WebsiteAddress)); });

    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog exactly the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addWidget(description);
    layout->addSpacing(4);
    layout->addWidget(PlainLabel("lblNews", "Check out the latest News and Updates at:", this));
    layout->addWidget(m_website);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    // Only the interval is set here; showEvent starts the timer and FadeStep stops it.
    m_fade.setInterval(LinkFadeIntervalMs);
    connect(&m_fade, &QTimer::timeout, this, &frmAbout::FadeStep);
}

// Runs on every showing, so reopening the dialog replays the fade from light grey.
void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_fadeStep = 0;
    SetLinkColour(LinkFadeColour(0));
    m_fade.start();
}

// The first tick repeats entry 0, which showEvent already painted, then entries 1 to 99 follow one
// per tick. The tick that finds the counter at LinkFadeSteps stops the timer. At 100 steps of 10
// ms the fade lasts about a second and ends on entry 99, which is (2, 2, 192).
void frmAbout::FadeStep() {
    if (m_fadeStep >= LinkFadeSteps) {
        m_fade.stop();
        return;
    }
    SetLinkColour(LinkFadeColour(m_fadeStep++));
}

// The same palette change as Colour, applied to the website label.
void frmAbout::SetLinkColour(const QColor& colour) {
    QPalette palette = m_website->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_website->setPalette(palette);
}
