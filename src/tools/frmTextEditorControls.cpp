// The editor's controls: three switched groups, the sections to apply on and the two buttons.
#include "frmTextEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// This caps the exclusion list at 55 characters, line breaks included; the textChanged handler in
// BuildCaseGroup enforces it.
constexpr int ExclusionLength = 55;

// Sets the object name and hands back the same pointer.
template <typename Control> Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// The label's mnemonic moves the focus to `box`.
QLabel* Buddy(const QString& caption, QWidget* box, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    return label;
}
} // namespace

// The replace group sits top left, and the case group spans rows 1 and 2 on the left. The insert
// group sits top right, with the Apply frame and the buttons below it.
void frmTextEditor::BuildControls() {
    auto* fraApply = Named(new QGroupBox("&Apply on", this), "fraApply");
    m_chkApply[0] = Named(new QCheckBox("&Question Items", fraApply), "chkApply0");
    m_chkApply[1] = Named(new QCheckBox("An&swer Choices", fraApply), "chkApply1");
    auto* applyLayout = new QHBoxLayout(fraApply);
    applyLayout->addWidget(m_chkApply[0]);
    applyLayout->addWidget(m_chkApply[1]);

    m_cmdExecute = Named(new QPushButton("Execute", this), "cmdExecute");
    // Execute starts as the default button. ResetControls and the exclusion box's focus events
    // change this later.
    m_cmdExecute->setDefault(true);
    QFont bold = m_cmdExecute->font();
    bold.setBold(true);
    m_cmdExecute->setFont(bold);
    auto* cmdCancel = Named(new QPushButton("Cance&l", this), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdExecute);
    buttons->addWidget(cmdCancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(BuildReplaceGroup(), 0, 0);
    grid->addWidget(BuildCaseGroup(), 1, 0, 2, 1);
    grid->addWidget(BuildInsertGroup(), 0, 1);
    grid->addWidget(fraApply, 1, 1);
    grid->addLayout(buttons, 2, 1, Qt::AlignBottom);
    // The fixed size constraint locks the dialog to its layout's size hint, matching the
    // fixed-size window flag set in the constructor.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdExecute, &QPushButton::clicked, this, &frmTextEditor::cmdExecute_Click);
    // Cancel only hides the window. Its settings survive until the next opening from a hidden
    // state resets them.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The group's check box sits on the top edge of its frame, outside it, so that switching the
// group off never disables the switch itself.
QWidget* frmTextEditor::Framed(Group& group, const QString& caption, const QString& checkName,
                               const QString& frameName) {
    // The frame and the check box share grid cell (0,0). Because the check box is aligned top
    // left, it overlaps the frame's top edge.
    auto* holder = new QWidget(this);
    group.frame = Named(new QGroupBox(holder), frameName);
    group.check = Named(new QCheckBox(caption, holder), checkName);
    // A filled background stops the frame's border line from showing through the check box
    // caption.
    group.check->setAutoFillBackground(true);
    auto* layout = new QGridLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group.frame, 0, 0);
    layout->addWidget(group.check, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    group.check->setContentsMargins(8, 0, 4, 0);
    // The frame's top contents margin is half the check box's height, so its first row of controls
    // sits clear of the check box. For example, a 20 px tall check box gives a 10 px margin.
    group.frame->setContentsMargins(0, group.check->sizeHint().height() / 2, 0, 0);
    return holder;
}

QWidget* frmTextEditor::BuildReplaceGroup() {
    QWidget* holder = Framed(m_replace, "&Replace", "chkReplace", "fraReplace");
    QGroupBox* frame = m_replace.frame;
    m_txtReplace1 = Named(new QLineEdit(frame), "txtReplace1");
    m_cboReplaceWith = Named(new QComboBox(frame), "cboReplaceWith");
    m_cboReplaceWith->setEditable(true);
    // Typed text is never added as an item, so the count stays 3 and the last index stays Custom.
    m_cboReplaceWith->setInsertPolicy(QComboBox::NoInsert);
    m_cboReplaceWith->addItems({"[newline]", "[tab]", "Custom"});
    m_chkIgnoreCase = Named(new QCheckBox("I&gnore Case", frame), "chkIgnoreCase");
    m_chkMatching = Named(new QCheckBox("&Matching Whole Word Only", frame), "chkMatching");
    QLabel* lblReplace = Buddy("Re&place", m_txtReplace1, frame);
    QLabel* lblWith = Buddy("&with", m_cboReplaceWith, frame);
    m_replace.controls = {lblReplace,       m_txtReplace1,   lblWith,
                          m_cboReplaceWith, m_chkIgnoreCase, m_chkMatching};

    auto* layout = new QGridLayout(frame);
    layout->addWidget(lblReplace, 0, 0);
    layout->addWidget(m_txtReplace1, 0, 1);
    layout->addWidget(lblWith, 1, 0);
    layout->addWidget(m_cboReplaceWith, 1, 1);
    layout->addWidget(m_chkIgnoreCase, 2, 0, 1, 2);
    layout->addWidget(m_chkMatching, 3, 0, 1, 2);

    m_txtReplace1->installEventFilter(this);
    // The handler is connected to toggled rather than clicked, so a programmatic setChecked runs
    // it as well.
    connect(m_replace.check, &QCheckBox::toggled, this, &frmTextEditor::chkReplace_Click);
    // Choosing Custom, the last item, clears the field for the user's own text. Choosing [newline]
    // or [tab] leaves that tag as the text that Settings reads through currentText.
    connect(m_cboReplaceWith, &QComboBox::activated, this, [this](int index) {
        if (index == m_cboReplaceWith->count() - 1)
            m_cboReplaceWith->clearEditText();
    });
    return holder;
}

QWidget* frmTextEditor::BuildCaseGroup() {
    QWidget* holder = Framed(m_case, "&Change", "chkCase", "fraCase");
    QGroupBox* frame = m_case.frame;
    m_cboCase = Named(new QComboBox(frame), "cboCase");
    m_cboCase->addItems({"Sentence case.", "UPPERCASE", "lowercase", "Title Case", "tOGGLE cASE"});
    m_chkEnableEx = Named(new QCheckBox("Enable &Exclusion", frame), "chkEnableEx");
    m_txtExclude = Named(new QPlainTextEdit(frame), "txtExclude");
    m_txtExclude->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box is four lines tall.
    m_txtExclude->setFixedHeight(4 * m_txtExclude->fontMetrics().lineSpacing());
    QLabel* lblCase = Buddy("Chan&ge Case", m_cboCase, frame);
    // The exclusion box is left out of these controls because its state follows Enable Exclusion.
    m_case.controls = {lblCase, m_cboCase, m_chkEnableEx};

    auto* layout = new QGridLayout(frame);
    layout->addWidget(lblCase, 0, 0);
    layout->addWidget(m_cboCase, 0, 1);
    layout->addWidget(m_chkEnableEx, 1, 0, 1, 2);
    layout->addWidget(m_txtExclude, 2, 0, 1, 2);
    // The group spans two grid rows, so the extra height goes to this empty row instead of
    // stretching the controls.
    layout->setRowStretch(3, 1);

    m_txtExclude->installEventFilter(this);
    connect(m_case.check, &QCheckBox::toggled, this, &frmTextEditor::chkCase_Click);
    connect(m_chkEnableEx, &QCheckBox::toggled, this, &frmTextEditor::chkEnableEx_Click);
    // Longer text is cut to the first 55 characters; for example, pasting 60 characters keeps 55.
    // The blocker stops setPlainText from re-entering this handler. The cursor is moved to the end
    // because setPlainText puts it back at the start.
    connect(m_txtExclude, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_txtExclude->toPlainText();
        if (text.size() <= ExclusionLength)
            return;
        const QSignalBlocker blocker(m_txtExclude);
        m_txtExclude->setPlainText(text.left(ExclusionLength));
        m_txtExclude->moveCursor(QTextCursor::End);
    });
    return holder;
}

QWidget* frmTextEditor::BuildInsertGroup() {
    QWidget* holder = Framed(m_insert, "&Insert", "chkInsert", "fraInsert");
    QGroupBox* frame = m_insert.frame;
    auto* lblStart = new QLabel("Start Position", frame);
    m_opInsertPos[0] = Named(new QRadioButton("End &of String", frame), "opInsertPos0");
    m_opInsertPos[1] = Named(new QRadioButton("Custom &Value", frame), "opInsertPos1");
    m_txtInsertPos = Named(new QLineEdit(frame), "txtInsertPos");
    m_txtInsertPos->setAlignment(Qt::AlignCenter);
    // Together with txtInsertPos_Change, the two-character limit keeps the position between 1 and
    // 99.
    m_txtInsertPos->setMaxLength(2);
    // The box is four '0' widths wide.
    m_txtInsertPos->setFixedWidth(4 * m_txtInsertPos->fontMetrics().horizontalAdvance('0'));
    m_txtInsert = Named(new QLineEdit(frame), "txtInsert");
    QLabel* lblInsert = Buddy("Insert &Text:", m_txtInsert, frame);
    // The position box is left out of these controls because it follows the Custom option.
    m_insert.controls = {lblStart, m_opInsertPos[0], m_opInsertPos[1], lblInsert, m_txtInsert};

    auto* layout = new QGridLayout(frame);
    layout->addWidget(lblStart, 0, 0, 1, 2);
    layout->addWidget(m_opInsertPos[0], 1, 0, 1, 2);
    layout->addWidget(m_opInsertPos[1], 2, 0);
    layout->addWidget(m_txtInsertPos, 2, 1, Qt::AlignLeft);
    layout->addWidget(lblInsert, 3, 0, 1, 2);
    layout->addWidget(m_txtInsert, 4, 0, 1, 2);

    // The position box is filtered for keys and select-on-focus, and the insert text box for
    // select-on-focus only.
    for (QLineEdit* box : {m_txtInsertPos, m_txtInsert})
        box->installEventFilter(this);
    connect(m_insert.check, &QCheckBox::toggled, this, &frmTextEditor::chkInsert_Click);
    for (QRadioButton* option : m_opInsertPos)
        connect(option, &QRadioButton::clicked, this, &frmTextEditor::opInsertPos_Click);
    // textChanged also fires on setText, so the value ResetControls writes passes the same check.
    connect(m_txtInsertPos, &QLineEdit::textChanged, this, &frmTextEditor::txtInsertPos_Change);
    return holder;
}
