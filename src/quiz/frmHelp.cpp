/*
 * Builds the fixed-size Help dialog in code: a bold heading over a grid of two terms with their
 * explanations, a second heading over a grid of hotkeys, and an OK button that accepts the dialog.
 * Each term sits in dark red in the left column, its explanation wraps in a fixed-width right
 * column, and every label gets an object name so it can be found by name.
 */
#include "frmHelp.h"

#include "UiFont.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Explanations wrap to this width, so a long one grows downward while the column keeps its width.
constexpr int TextWidth = 330;
const QColor DarkRed(128, 0, 0);

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Top alignment keeps a term level with the first line of an explanation that wraps to several
// lines.
QLabel* Term(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, DarkRed);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* Explanation(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(TextWidth);
    return label;
}

} // namespace

frmHelp::frmHelp(Program&, QWidget* owner) : QDialog(owner) {
    setObjectName("frmHelp");
    setWindowTitle("Help");
    // CustomizeWindowHint turns off the default title-bar buttons so only the close button named
    // here appears; the fixed-size hint gives a thin dialog border on Windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(9));

    auto* terms = new QGridLayout;
    terms->setHorizontalSpacing(14);
    terms->setVerticalSpacing(8);
    terms->addWidget(Term("lblDisputeTerm", "Dispute", this), 0, 0);
    terms->addWidget(Explanation("lblDisputeText",
                                 "Dispute is your trust level referred to as \"Genuineness\" which shows how "
                                 "good you are in answering questions without using any helps or hints.",
                                 this),
                     0, 1);
    terms->addWidget(Term("lblStreakTerm", "Streak", this), 1, 0);
    terms->addWidget(Explanation("lblStreakText",
                                 "Streak is your unbroken series of correctly or incorrectly answering "
                                 "questions.\nNegative value means you've incorrectly answered the questions "
                                 "that many times in a row, and vise versa.",
                                 this),
                     1, 1);

    const std::pair<const char*, const char*> hotkeys[] = {
        {"1-4, A-D", "Answers with choice A to D (1 and 2: True and False)."},
        {"N", "Next - Go to the next question."},
        {"S", "Slash! - Discards two incorrect answers."},
        {"R", "Randolute - Predicts a possible correct answer."},
        {"L", "Later - Skips a question."},
        {"F1", "Toggles the Review tray."},
        {"F5", "Restart - Starts the quiz over."},
        {"E", "End Test - Ends the quiz session."},
        {"F11", "Switches between full and normal screen."},
    };
    auto* keys = new QGridLayout;
    keys->setHorizontalSpacing(14);
    keys->setVerticalSpacing(3);
    int row = 0;
    // Rows start at 1 and the number names each pair, so the first hotkey's labels are lblKey1 and
    // lblKeyText1; row 0 of this grid holds nothing.
    for (const auto& [key, description] : hotkeys) {
        ++row;
        const QString index = QString::number(row);
        keys->addWidget(Term("lblKey" + index, key, this), row, 0);
        keys->addWidget(Explanation("lblKeyText" + index, description, this), row, 1);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("cmdOK");
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize sizes the dialog to its layout's size hint and keeps it there, so the wrapped
    // explanations decide the height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(Heading("What are Dispute & Streak?", this));
    layout->addLayout(terms);
    layout->addSpacing(6);
    layout->addWidget(Heading("Hotkeys", this));
    layout->addLayout(keys);
    layout->addSpacing(6);
    layout->addWidget(buttons);
}
