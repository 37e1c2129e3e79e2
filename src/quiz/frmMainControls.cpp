/*
 * Builds every control of the quiz screen, parented to the window, and returns the pointers in one
 * frmMainControls; the screen then shows, hides, lays out and marks them. Clickable pictures and
 * labels get a ControlAccess so the keyboard and screen readers can press them. Fonts are kept
 * relative: SetRelativeFont stores extra points in a property and ApplyFontSize later sizes each
 * control from the window's base size. ShowMarks, ClearMarks and SetForeColor change colours and
 * strike-out only when they differ, and write the colour to every palette group so disabled
 * controls keep it.
 */
#include "frmMainControls.h"

#include "CLabel.h"
#include "ChoiceLabel.h"
#include "ColorCodes.h"
#include "ControlAccess.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

namespace {
constexpr quint32 LifelineBackColor = 13300966; // light green
// Name of the property holding a control's extra points over the window's base size.
constexpr char RelativeSizeProperty[] = "relativePointSize";

// Arguments go first and the parent last, as in the constructors of QLabel, QPushButton,
// QScrollArea and QFrame.
template <typename Control, typename... Args>
Control* Make(QWidget* parent, const QString& name, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

// An empty tip clears the tooltip.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {}) {
    auto* label = Make<QLabel>(parent, name, caption);
    label->setToolTip(tip);
    return label;
}

// A picture that takes clicks: a button to screen readers and the keyboard, with the name given.
QLabel* MakeImage(QWidget* parent, const QString& name, const QString& accessibleName,
                  const QString& tip = {}) {
    // The image starts with no caption; the screen loads its picture.
    QLabel* image = MakeLabel(parent, name, {}, tip);
    new ControlAccess(*image, ControlAccess::Kind::Button, accessibleName);
    image->setCursor(Qt::PointingHandCursor);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

// A label that takes clicks, named by its text.
void MakePressable(QLabel* label) {
    new ControlAccess(*label, ControlAccess::Kind::Button);
}

// A choice is answered by its keys, which its description names, and is no Tab stop: the focus
// starts on the buttons, where Space cannot answer by mistake.
void MakeAnswer(QLabel* label, const QString& keys) {
    // For slot 2, for example, the description reads "Key C or 3".
    MakePressable(label);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAccessibleDescription(keys);
}

QFrame* MakeFrame(QWidget* parent, const QString& name, QFrame::Shape shape = QFrame::StyledPanel) {
    auto* frame = Make<QFrame>(parent, name);
    frame->setFrameShape(shape);
    return frame;
}

void BuildQuestionArea(QWidget& window, frmMainControls& c) {
    c.lblRemaining = MakeLabel(&window, "lblRemaining", "Question 1 of 1", " Question number ");
    SetRelativeFont(*c.lblRemaining, 0, true);
    c.lblPercentage = MakeLabel(&window, "lblPercentage", "100% complete");
    // "View &Result": a label shows its access key only with a buddy, and Alt+R is Randolute's.
    c.lblViewResult = MakeLabel(&window, "lblViewResult", "View <u>R</u>esult");
    c.lblViewResult->setTextFormat(Qt::RichText);
    MakePressable(c.lblViewResult);
    c.lblViewResult->hide();
    c.fraSeparator = MakeFrame(&window, "fraSeparator", QFrame::HLine);
    c.fraSeparator->setFrameShadow(QFrame::Sunken);
    // The separator is the whole track of the progress line.
    new ControlAccess(*c.fraSeparator, ControlAccess::Kind::ProgressBar, "Progress");
    // The blue line is a child of the separator, so its geometry is relative to the track.
    c.lnProgress = MakeFrame(c.fraSeparator, "lnProgress", QFrame::NoFrame);
    c.lnProgress->setAutoFillBackground(true);
    QPalette blue = c.lnProgress->palette();
    blue.setColor(QPalette::Window, Qt::blue);
    c.lnProgress->setPalette(blue);

    c.lblQuestion = new CLabel("lblQuestion", &window);
    c.lblQuestion->SetCaption({});
    c.lblQuestion->setEnabled(false);
    SetRelativeFont(*c.lblQuestion, 1);

    c.pctField = MakeFrame(&window, "pctField", QFrame::NoFrame);
    // Hidden until MirrorItem shows the area the item needs.
    c.pctField->hide();
    for (int slot = 0; slot < 4; ++slot) {
        auto* answer = new ChoiceLabel(QString("lblAnswers%1").arg(slot + 1), c.pctField);
        answer->setAutoFillBackground(true);
        MakeAnswer(answer, QString("Key %1 or %2").arg(QChar('A' + slot)).arg(slot + 1));
        SetRelativeFont(*answer, 0);
        c.lblAnswers[slot] = answer;
    }

    c.pctTrueFalse = MakeFrame(&window, "pctTrueFalse", QFrame::NoFrame);
    c.pctTrueFalse->hide();
    const QStringList trueFalse{"True", "False"};
    for (int index = 0; index < 2; ++index) {
        QLabel* label = MakeLabel(c.pctTrueFalse, QString("lblTF%1").arg(index + 1), trueFalse[index]);
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        MakeAnswer(label, QString("Key %1").arg(index + 1));
        SetRelativeFont(*label, 1, true);
        c.lblTF[index] = label;
    }
    c.shpTFCentre = MakeFrame(c.pctTrueFalse, "shpTFCentre", QFrame::VLine);
    c.shpTFCentre->setFrameShadow(QFrame::Sunken);

    c.cmdNext = Make<QPushButton>(&window, "cmdNext", "&Next question >");
    c.cmdNext->hide();
}

void BuildStatus(QWidget& window, frmMainControls& c) {
    c.fraStatus = MakeFrame(&window, "fraStatus");
    const QStringList captions{"Correct", "Wrong", "Dispute", "Streak"};
    const QStringList names{"lblCorrect", "lblWrong", "lblDispute", "lblStreak"};
    const QStringList tips{" Total correct answers ", " Total wrong answers ", {}, {}};
    for (int row = 0; row < 4; ++row) {
        c.img16px[row] = MakeLabel(c.fraStatus, QString("img16px%1").arg(row), {}, tips[row]);
        c.img16px[row]->setAccessibleName(captions[row]);
        c.lblStatusCaptions[row] = MakeLabel(c.fraStatus, names[row] + "Caption", captions[row]);
        c.lblCounters[row] = MakeLabel(c.fraStatus, names[row], "0");
        c.lblCounters[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetRelativeFont(*c.lblCounters[row], 0, true);
    }

    c.fraTime = MakeFrame(&window, "fraTime");
    c.lblTimeCaption = MakeLabel(c.fraTime, "lblTimeCaption", "Time:");
    c.lblTimer = MakeLabel(c.fraTime, "lblTimer", "00:00:00");
    c.lblTimer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The first of the named families that is installed, with Monospace as the fallback hint, so
    // the digits keep their width as the time changes.
    QFont fixedPitch;
    fixedPitch.setFamilies({"Consolas", "DejaVu Sans Mono"});
    fixedPitch.setStyleHint(QFont::Monospace);
    fixedPitch.setBold(true);
    c.lblTimer->setFont(fixedPitch);
}

void BuildButtons(QWidget& window, frmMainControls& c) {
    c.fraButtons = MakeFrame(&window, "fraButtons");
    struct Caption {
        const char* text;
        const char* tip;
    };
    const std::array<Caption, 6> buttons{{
        {"&Slash!", " Lifeline #1 - Discards two incorrect answers (+1 dispute) "},
        {"&Randolute", " Lifeline #2 - \"Randolutely\" predicts an answer for you (+2 disputes) "},
        {"&Later", " Go to the next question and get back later "},
        {"Restart", " Start over "},
        {"End Test", " End quiz session "},
        {"&Help", " Shows Help dialog box "},
    }};
    // Button() reads cmdButtons[int(button) - 1], so the RunButton with value 1 gets the first
    // caption, "&Slash!", and so on in this order.
    for (int index = 0; index < 6; ++index) {
        auto* button = Make<QPushButton>(c.fraButtons, QString("cmdButtons%1").arg(index + 1),
                                         QString(buttons[index].text));
        button->setToolTip(buttons[index].tip);
        c.cmdButtons[index] = button;
    }
    // Both lifeline buttons get LifelineBackColor, resolved against the button's own palette.
    for (RunButton lifeline : {RunButton::Slash, RunButton::Randolute}) {
        QPushButton* button = Button(c, lifeline);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ToQColor(LifelineBackColor, palette));
        button->setPalette(palette);
    }
}

void BuildTray(QWidget& window, frmMainControls& c) {
    c.Shape1 = MakeFrame(&window, "Shape1", QFrame::Box);
    c.Shape1->setAutoFillBackground(true);
    // This palette, whose window takes the tooltip base colour, is reused by the scroll area and
    // its viewport, so the whole tray shares one background.
    QPalette tooltip = c.Shape1->palette();
    tooltip.setColor(QPalette::Window, tooltip.color(QPalette::ToolTipBase));
    c.Shape1->setPalette(tooltip);

    c.lblRevTitle = MakeLabel(&window, "lblRevTitle", "Reviews");
    c.lblRevTitle->setTextFormat(Qt::PlainText); // a page title is shown as the author wrote it
    QFont title;
    title.setBold(true);
    title.setUnderline(true);
    c.lblRevTitle->setFont(title);
    // A long page scrolls inside the tray rather than being cut off at its bottom.
    c.scrReviews = Make<QScrollArea>(&window, "scrReviews");
    c.scrReviews->setFrameShape(QFrame::NoFrame);
    c.scrReviews->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.scrReviews->setPalette(tooltip);
    c.scrReviews->viewport()->setAutoFillBackground(true);
    c.scrReviews->viewport()->setPalette(tooltip);
    // Created without a parent; setWidget makes the scroll area its owner.
    c.lblReviews = new CLabel("lblReviews");
    c.lblReviews->SetBackColor(ToColorCode(tooltip.color(QPalette::ToolTipBase)));
    c.lblReviews->SetCaption({});
    c.scrReviews->setWidget(c.lblReviews);
    // It takes the focus to scroll a long page by the keys.
    ShowFocusFrame(*c.scrReviews);
    c.imgNavi[0] = MakeImage(&window, "imgNavi0", "Previous page", " Previous page ");
    c.imgNavi[1] = MakeImage(&window, "imgNavi1", "Next page", " Next page ");
    c.lblHideRev = MakeLabel(&window, "lblHideRev", "Show Reviews");
    MakePressable(c.lblHideRev);
    c.imgLock = MakeLabel(&window, "imgLock", {},
                          " Examples are not accessible until you make a wrong choice quiz-wise ");
}

void BuildIcons(QWidget& window, frmMainControls& c) {
    // The screen names the administrator, screen and sound icons by their state.
    c.imgAdmin = MakeImage(&window, "imgAdmin", {}, " Administrator login ");
    c.imgFullscreen = MakeImage(&window, "imgFullscreen", {}, " Toggle Full-screen (F11) ");
    c.imgHome = MakeImage(&window, "imgHome", "Main Menu", " Return to Main Menu ");
    c.imgSound = MakeImage(&window, "imgSound", {});
}

// Returns early when the active and disabled groups already hold the colour, sparing a palette
// change on each Mirror.
void SetPaletteColor(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    if (palette.color(QPalette::Disabled, role) == colour && palette.color(QPalette::Active, role) == colour)
        return;
    palette.setColor(role, colour); // every group, so a disabled area keeps its colours
    control.setPalette(palette);
}

void SetStrikeOut(QWidget& control, bool strikeOut) {
    // Leaves the font alone when strike-out is already as asked.
    if (control.font().strikeOut() == strikeOut)
        return;
    QFont font = control.font();
    font.setStrikeOut(strikeOut);
    control.setFont(font);
}
} // namespace

QPushButton* Button(const frmMainControls& controls, RunButton button) {
    return controls.cmdButtons[int(button) - 1];
}

frmMainControls BuildControls(QWidget& window) {
    // Each builder fills its part of one struct, which is returned by value.
    frmMainControls controls;
    BuildQuestionArea(window, controls);
    BuildStatus(window, controls);
    BuildButtons(window, controls);
    BuildTray(window, controls);
    BuildIcons(window, controls);
    return controls;
}

// Only records the extra points and sets the bold; the size comes from ApplyFontSize. With extra 1
// and a base of 8, the control gets 9 points.
void SetRelativeFont(QWidget& control, int extraPoints, bool bold) {
    control.setProperty(RelativeSizeProperty, extraPoints);
    QFont font = control.font();
    font.setBold(bold);
    control.setFont(font);
}

void ApplyFontSize(QWidget& window, int basePoints) {
    QFont base = window.font();
    base.setPointSize(basePoints);
    window.setFont(base);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // The windows the screen owns (result, Randolute, help) keep their own fonts.
        if (control->window() != &window)
            continue;
        const QVariant extra = control->property(RelativeSizeProperty);
        QFont font = control->font();
        // Fonts set on a control for other reasons (bold, strike-through) still follow the window.
        font.setPointSize(basePoints + (extra.isValid() ? extra.toInt() : 0));
        // A control with neither the property nor a font of its own is left alone and keeps
        // following the window's font.
        if (extra.isValid() || control->testAttribute(Qt::WA_SetFont))
            control->setFont(font);
    }
}

// The size ApplyFontSize gives the control, worked out from its window's current point size.
int NaturalPointSize(const QWidget& control) {
    const QVariant extra = control.property(RelativeSizeProperty);
    return control.window()->font().pointSize() + (extra.isValid() ? extra.toInt() : 0);
}

// The back colour code is resolved against the label's own palette.
void ShowMarks(QLabel& label, quint32 backColor, quint32 foreColor, bool strikeOut) {
    SetPaletteColor(label, QPalette::Window, ToQColor(ColorCode(backColor), label.palette()));
    SetForeColor(label, foreColor);
    SetStrikeOut(label, strikeOut);
}

void ClearMarks(QLabel& label) {
    // The style's standard palette, not the label's, so a mark cleared is back to the style's
    // colours: the button colour behind, window text in front.
    const QPalette system = label.style()->standardPalette();
    SetPaletteColor(label, QPalette::Window, system.color(QPalette::Active, QPalette::Button));
    SetPaletteColor(label, QPalette::WindowText, system.color(QPalette::Active, QPalette::WindowText));
    SetStrikeOut(label, false);
}

// The code is resolved against the control's own palette.
void SetForeColor(QWidget& control, quint32 colorCode) {
    SetPaletteColor(control, QPalette::WindowText, ToQColor(ColorCode(colorCode), control.palette()));
}
