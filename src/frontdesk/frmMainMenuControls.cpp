/*
 * Builds every Main Menu widget into the given window and returns their pointers in a
 * frmMainMenuControls value, which the window keeps and wires up. The questionnaire frame sits
 * above the mode and count frames on the left, the command buttons form the right column, and a
 * bottom row holds the create button and a shadowed version label. Button groups parented to the
 * window give each radio the id that checkedId reports later. The window's size is fixed to what
 * the layout needs, and the tab order is set last, once every widget exists.
 */
#include "frmMainMenuControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Title and author labels have a fixed width and wrap, so a longer title grows the frame downwards
// instead of widening the window.
constexpr int InfoWidth = 330; // room for a title of 45 characters
constexpr int TimeIndent = 18; // the time options sit under "Timed"
constexpr int CommandWidth = 118;
const QColor VersionColor(96, 96, 96);

// Sets the object name and returns the same pointer, so a widget is created and named in one
// expression.
template <typename Control> Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// The id given here is the value checkedId returns. For the time options it is the index that
// ChosenTimeOption turns back into a TimeOption.
QRadioButton* Option(const QString& name, const QString& caption, QButtonGroup* group, int id) {
    auto* option = Named(new QRadioButton(caption), name);
    group->addButton(option, id);
    return option;
}

QLabel* ColoredLabel(const QString& name, const QColor& color, QWidget* parent) {
    auto* label = Named(new QLabel(parent), name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QGroupBox* BuildQuestionnaireFrame(frmMainMenuControls& c) {
    c.fraQuestionnaire = Named(new QGroupBox("Select &Questionnaire"), "fraQuestionnaire");
    c.cboFileList = Named(new QComboBox, "cboFileList");
    c.cboFileList->setMinimumContentsLength(28);
    c.lblTitleCaption = Named(new QLabel("Title"), "lblTitleCaption");
    c.lblTitle = Named(new QLabel("-"), "lblTitle");
    c.lblAuthorCaption = Named(new QLabel("Author"), "lblAuthorCaption");
    c.lblAuName = Named(new QLabel("-"), "lblAuName");
    for (QLabel* info : {c.lblTitle, c.lblAuName}) {
        // Plain text format shows titles and authors read from files literally, never as rich
        // text.
        info->setTextFormat(Qt::PlainText);
        info->setFixedWidth(InfoWidth);
        info->setWordWrap(true);
    }
    QFont bold = c.lblTitle->font();
    bold.setBold(true);
    c.lblTitle->setFont(bold);

    auto* grid = new QGridLayout(c.fraQuestionnaire);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(c.cboFileList, 0, 0, 1, 2);
    grid->addWidget(c.lblTitleCaption, 1, 0, Qt::AlignTop);
    grid->addWidget(c.lblTitle, 1, 1, Qt::AlignLeft);
    grid->addWidget(c.lblAuthorCaption, 2, 0, Qt::AlignTop);
    grid->addWidget(c.lblAuName, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return c.fraQuestionnaire;
}

// The time options sit in a two-column grid at row index / 2, column index % 2. For example, index
// 4 (Automatic) lands alone at row 2, column 0, under the two full rows.
QGroupBox* BuildModeFrame(QWidget& window, frmMainMenuControls& c) {
    c.fraMode = Named(new QGroupBox("&Mode"), "fraMode");
    auto* modeGroup = new QButtonGroup(&window);
    c.opMode[0] = Option("opMode0", "Timed", modeGroup, 0);
    c.opMode[1] = Option("opMode1", "Free (timeless)", modeGroup, 1);
    c.timeGroup = new QButtonGroup(&window);
    const std::array<const char*, TimeOptionCount> captions{"1 hour", "30 minutes", "15 minutes",
                                                            "10 minutes", "Automatic"};
    for (int index = 0; index < TimeOptionCount; ++index)
        c.opTimeSub[index] = Option(QString("opTimeSub%1").arg(index), captions[index], c.timeGroup, index);
    c.opTimeSub[int(TimeOption::Automatic)]->setToolTip(" 45 secs. X No. of question ");

    auto* times = new QGridLayout;
    times->setContentsMargins(TimeIndent, 0, 0, 0);
    times->setHorizontalSpacing(12);
    for (int index = 0; index < TimeOptionCount; ++index)
        times->addWidget(c.opTimeSub[index], index / 2, index % 2);
    auto* column = new QVBoxLayout(c.fraMode);
    column->setSpacing(5);
    column->addWidget(c.opMode[0]);
    column->addLayout(times);
    column->addWidget(c.opMode[1]);
    column->addStretch();
    return c.fraMode;
}

// Choices before AllAvailableChoice are captioned (choice + 1) * 10 and laid four to a row. For
// example, choice 5 reads "60" at row 1, column 1. "All available" spans the last two columns of
// row 2, and row 3's stretch keeps the rows at the top.
QGroupBox* BuildCountFrame(QWidget& window, frmMainMenuControls& c) {
    c.fraQNum = Named(new QGroupBox("&No. of Question"), "fraQNum");
    auto* group = new QButtonGroup(&window);
    auto* grid = new QGridLayout(c.fraQNum);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    for (int choice = 0; choice < AllAvailableChoice; ++choice) {
        const QString number = QString::number((choice + 1) * 10);
        c.opQNum[choice] = Option(QString("opQNum%1").arg(choice), number, group, choice);
        grid->addWidget(c.opQNum[choice], choice / 4, choice % 4);
    }
    c.opQNum[AllAvailableChoice] =
        Option(QString("opQNum%1").arg(AllAvailableChoice), "All available", group, AllAvailableChoice);
    grid->addWidget(c.opQNum[AllAvailableChoice], 2, 2, 1, 2);
    grid->setRowStretch(3, 1);
    return c.fraQNum;
}

// Captions are indexed like cmdMenu. The column order differs: About comes before Exit Program,
// and a stretch pushes Exit Program to the bottom. The Sound caption is only a starting text,
// which Load replaces from the session.
QVBoxLayout* BuildCommands(frmMainMenuControls& c) {
    const std::array<const char*, MenuCommandCount> captions{"Start Quiz", "Sound: ON", "Exit Program",
                                                             "About"};
    for (int index = 0; index < MenuCommandCount; ++index) {
        c.cmdMenu[index] = Named(new QPushButton(captions[index]), QString("cmdMenu%1").arg(index));
        c.cmdMenu[index]->setFixedWidth(CommandWidth);
        // A focused command takes Enter itself, as in a dialog.
        c.cmdMenu[index]->setAutoDefault(true);
    }
    QPushButton* start = c.Command(MenuCommand::StartQuiz);
    // Start Quiz is the default button, and bold and ten pixels taller than its size hint so it
    // stands out.
    start->setDefault(true);
    QFont bold = start->font();
    bold.setBold(true);
    start->setFont(bold);
    start->setMinimumHeight(start->sizeHint().height() + 10);

    // The create button is not in the command column; BuildMainMenuControls places it in the
    // bottom row, and Load decides whether it is visible.
    c.cmdCreate = Named(new QPushButton("Create &New Questionnaire"), "cmdCreate");
    c.cmdCreate->setAutoDefault(true);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(start);
    column->addWidget(c.Command(MenuCommand::Sound));
    column->addWidget(c.Command(MenuCommand::About));
    column->addStretch();
    column->addWidget(c.Command(MenuCommand::ExitProgram));
    return column;
}

// The version text over a white copy one pixel lower and to the right.
QWidget* BuildVersionLabel(frmMainMenuControls& c) {
    auto* panel = new QWidget;
    c.lblVersionSd = ColoredLabel("lblVersionSd", Qt::white, panel);
    c.lblVersion = ColoredLabel("lblVersion", VersionColor, panel);
    // The panel is sized from a template text plus one pixel each way for the shadow's offset.
    // Each label is one pixel smaller than the panel, so the copy moved to (1, 1) still fits
    // inside it.
    const QSize size(c.lblVersion->fontMetrics().horizontalAdvance(" v00.00.000.00000 BETA") + 2,
                     c.lblVersion->fontMetrics().height() + 1);
    panel->setFixedSize(size);
    for (QLabel* label : {c.lblVersion, c.lblVersionSd}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->resize(size - QSize(1, 1));
    }
    c.lblVersionSd->move(1, 1);
    // Raising the grey label keeps it drawn above the white copy that forms its shadow.
    c.lblVersion->raise();
    return panel;
}

} // namespace

frmMainMenuControls BuildMainMenuControls(QWidget& window) {
    frmMainMenuControls c;
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(BuildQuestionnaireFrame(c));
    auto* frames = new QHBoxLayout;
    frames->setSpacing(8);
    frames->addWidget(BuildModeFrame(window, c));
    // The count frame takes the spare width of the row beside the mode frame.
    frames->addWidget(BuildCountFrame(window, c), 1);
    left->addLayout(frames);

    auto* commands = BuildCommands(c);
    auto* createRow = new QHBoxLayout;
    createRow->addWidget(c.cmdCreate);
    createRow->addStretch();
    createRow->addWidget(BuildVersionLabel(c), 0, Qt::AlignBottom);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addLayout(left);
    top->addLayout(commands);
    auto* layout = new QVBoxLayout(&window);
    // SetFixedSize makes the window exactly the layout's size hint, matching the window's
    // fixed-size flags.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 8);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(createRow);

    // Tab order as the user reads the window.
    QWidget::setTabOrder(c.cboFileList, c.opMode[0]);
    // Only the first radio of the mode and count groups joins the chain; the other options are not
    // added to it.
    QWidget* previous = c.opMode[0];
    for (QWidget* next :
         {static_cast<QWidget*>(c.opQNum[0]), static_cast<QWidget*>(c.Command(MenuCommand::StartQuiz)),
          static_cast<QWidget*>(c.Command(MenuCommand::Sound)),
          static_cast<QWidget*>(c.Command(MenuCommand::About)),
          static_cast<QWidget*>(c.Command(MenuCommand::ExitProgram)), static_cast<QWidget*>(c.cmdCreate)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    return c;
}
