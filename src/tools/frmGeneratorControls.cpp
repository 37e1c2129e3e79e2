// The generator's controls: the two rows of delimiter options, the source box and the buttons,
// and the progress bar that replaces them while a quiz is generated.
#include "frmGenerator.h"

#include "QuizGeneration.h"
#include "TProgressBar.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each custom delimiter box accepts at most six characters; the row builder applies this with
// setMaxLength.
constexpr int DelimiterLength = 6;
// The progress bar is not in any layout, so nothing resizes it for us; this size is set on it once
// in BuildControls.
constexpr QSize ProgressBarSize(420, 34);

// Sets the object name and hands back the same pointer, so a control can be created, named and
// stored in one expression.
template <typename Control> Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

QLabel* BoldLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
} // namespace

// The form widget holds every control except the progress bar. It is the only item in the dialog's
// outer layout, which has no margins, so it fills the window.
void frmGenerator::BuildControls() {
    m_form = new QWidget(this);
    auto* lblData = BoldLabel("Data", m_form);
    m_txtSource = Named(new QPlainTextEdit(m_form), "txtSource");
    m_txtSource->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtSource->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtSource->setMinimumSize(420, 220);
    // The filter goes on both the editor and its viewport. A QPlainTextEdit receives drag-and-drop
    // and mouse events on its viewport, while key and focus events arrive at the editor itself.
    m_txtSource->installEventFilter(this);
    m_txtSource->viewport()->installEventFilter(this);
    auto* lblSource = new QLabel("Copy and paste or drag-and-drop the &text below.", m_form);
    lblSource->setBuddy(m_txtSource);

    // The line break makes a two-line caption, so this button is taller than Help and Close.
    m_cmdGenerate = Named(new QPushButton("Generate quiz\nand close form", m_form), "cmdGenerate");
    m_cmdGenerate->setDefault(true);
    auto* cmdHelp = Named(new QPushButton("Help", m_form), "cmdHelp");
    auto* cmdClose = Named(new QPushButton("Close", m_form), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdGenerate);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(m_form);
    layout->addWidget(BuildDelimiters());
    layout->addSpacing(6);
    layout->addWidget(lblData);
    layout->addWidget(lblSource);
    layout->addWidget(m_txtSource);
    layout->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_form);

    // Outside the layout: it covers the whole window while the form is hidden.
    m_progressBar = Named(new TProgressBar(this), "ProgressBar");
    m_progressBar->resize(ProgressBarSize);
    QFont barFont = m_progressBar->font();
    barFont.setBold(true);
    m_progressBar->setFont(barFont);
    m_progressBar->hide();

    connect(m_cmdGenerate, &QPushButton::clicked, this, &frmGenerator::cmdGenerate_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmGenerator::cmdHelp_Click);
    // Close goes through the overridden reject, so during generation it asks the same stop
    // question as the window's close button.
    connect(cmdClose, &QPushButton::clicked, this, &frmGenerator::reject);
}

QWidget* frmGenerator::BuildDelimiters() {
    auto* area = new QWidget(m_form);
    m_txtWordDef = Named(new QLineEdit(area), "txtWordDef");
    m_txtDefWord = Named(new QLineEdit(area), "txtDefWord");
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Builds one row pair. Row `at` holds the bold caption across four columns. Row at+1 holds the
    // three options in columns 0–2, named name0 to name2, and the custom box in column 3. For
    // example, row(0, …) fills rows 0 and 1, and row(2, …) fills rows 2 and 3.
    const auto row = [&](int at, const QString& caption, QRadioButton** options, const QString& name,
                         const QStringList& captions, QLineEdit* box) {
        auto* label = BoldLabel(caption, area);
        grid->addWidget(label, at, 0, 1, 4);
        // All six options share the parent `area`, so Qt's automatic exclusivity would treat them
        // as one set. A separate button group per row keeps each row exclusive on its own.
        auto* group = new QButtonGroup(area);
        for (int i = 0; i < 3; ++i) {
            options[i] = Named(new QRadioButton(captions[i], area), name + QString::number(i));
            group->addButton(options[i]);
            grid->addWidget(options[i], at + 1, i);
        }
        label->setBuddy(options[0]);
        box->setMaxLength(DelimiterLength);
        // The box is eight 'M' widths wide, which leaves room for the six-character limit plus
        // some margin.
        box->setFixedWidth(8 * box->fontMetrics().horizontalAdvance('M'));
        grid->addWidget(box, at + 1, 3, Qt::AlignLeft);
    };
    row(0, "&Word-Definition delimiter", m_opWordDef, "opWordDef", {"Tab", "Comma", "Custom"}, m_txtWordDef);
    row(2, "&Definition-Word delimiter", m_opDefWord, "opDefWord", {"New Line", "Semicolon", "Custom"},
        m_txtDefWord);
    // Column 4 stays empty and takes the spare width, so the options and boxes stay packed to the
    // left.
    grid->setColumnStretch(4, 1);

    // A custom box is read when its option is clicked, also when it is clicked again.
    const QString wordDefTags[] = {"[tab]", ","};
    // The arrays are locals of this method, so the lambdas capture them by value. Options 0 and 1
    // pass these fixed tags, and option 2 passes the custom box's text.
    const QString defWordTags[] = {"\\n", ";"};
    for (int i = 0; i < 3; ++i) {
        connect(m_opWordDef[i], &QRadioButton::clicked, this, [this, i, wordDefTags] {
            // For example, clicking option 1 passes ",", while clicking option 2 passes whatever
            // the custom box holds at that moment.
            m_wordDef = WordDefDelimiterOf(i < 2 ? wordDefTags[i] : m_txtWordDef->text());
        });
        connect(m_opDefWord[i], &QRadioButton::clicked, this, [this, i, defWordTags] {
            m_defWord = DefWordDelimiterOf(i < 2 ? defWordTags[i] : m_txtDefWord->text());
        });
    }
    // BuildControls adds this widget as the first item of the form's layout.
    return area;
}
