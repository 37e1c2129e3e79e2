/*
 * Builds every control of the Designer Page into a DesignerControls record and lays them out on
 * the given main window. BuildDesignerControls fills the menu bar first. It then builds a central
 * widget: the list column on the left, and on the right, from top to bottom, the question area,
 * the answer grid, the reviews area and the command row. The builders fill the record's pointers
 * as they go, so the record is complete only when BuildDesignerControls returns. Every control
 * gets an object name, and the widgets are owned by their Qt parents rather than by the record.
 */
#include "frmDesignControls.h"

#include "CLabel.h"
#include "ChoiceTools.h"
#include "ColorCodes.h"
#include "ColorPalette.h"
#include "ControlAccess.h"
#include "FieldRoom.h"
#include "ItemFields.h"
#include "QuestionListView.h"
#include "QuestionTypeSwitch.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Captions of the answer rows. chopped(1) drops the dot for the orbs' accessible names, so "A."
// gives "Right answer A".
const QString AnswerLetters[4] = {"A.", "B.", "C.", "D."};

// Sets the object name and hands back the same pointer, so a widget is made and named in one
// expression.
template <typename T> T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A bold caption for a section title. The & in its caption is the mnemonic that a later setBuddy
// ties to a field.
QLabel* MakeTitle(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = Named(new QLabel(caption, parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* MakeCommand(const QString& name, const QString& caption, const QString& tooltip,
                         QWidget* parent) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setToolTip(tooltip);
    // Every command button is at least 120 pixels wide.
    button->setMinimumWidth(120);
    return button;
}

// A rich label on a white panel, taking the panel's room.
CLabel* MakeRichLabel(const QString& name, QWidget* panel) {
    // CLabel takes its name through its constructor instead of through Named.
    auto* label = new CLabel(name, panel);
    // SetBackColor takes a colour code, so white is converted with ToColorCode.
    label->SetBackColor(ToColorCode(QColor(Qt::white)));
    label->SetWordWrap(true);
    label->SetCaption("");
    // Expanding in both directions, it fills its panel's layout, down to 20 pixels high at least.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setMinimumHeight(20);
    return label;
}

QPlainTextEdit* MakeTextField(const QString& name, QWidget* parent) {
    auto* field = Named(new QPlainTextEdit(parent), name);
    // Tab moves on to the next control instead of typing a tab character.
    field->setTabChangesFocus(true);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return field;
}

// Tooltips of the five format buttons, matched by index with FormatPictures: bold, italic,
// underline, colour tag and clear.
const QString FormatTooltips[5] = {" Bold-face selected text ", " Italicized selected text ",
                                   " Underline selected text ", " Set color tag for selected text ",
                                   " Clear selected (or all if not selected) text formating "};
// Icon names, each loaded by MakeToolButton as an .svg file from the designer tools resources.
const QString FormatPictures[5] = {"format_bold", "format_italic", "format_underline", "format_color",
                                   "format_clear"};

QPushButton* MakeToolButton(const QString& name, const QString& picture, const QString& tooltip,
                            QWidget* parent) {
    auto* button = Named(new QPushButton(parent), name);
    // For example, "format_bold" gives ":/designer/tools/format_bold.svg".
    button->setIcon(QIcon(":/designer/tools/" + picture + ".svg"));
    button->setIconSize(QSize(16, 16));
    // A fixed 24 by 22 button around the 16 by 16 icon keeps the tool rows compact.
    button->setFixedSize(24, 22);
    button->setFlat(true);
    // Reached by Tab, as a click must leave the focus in the field the button writes into.
    button->setFocusPolicy(Qt::TabFocus);
    // A flat button draws no focus of its own.
    ShowFocusFrame(*button);
    // The hand cursor and tooltip mark the flat button as clickable.
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    return button;
}

// The five formatting buttons of a field, named after it ("cmdQFormats1"...).
void AddFormatButtons(std::array<QPushButton*, 5>& buttons, const QString& name, QWidget* bar,
                      QHBoxLayout* row) {
    // Names are numbered from 1: for "cmdQFormats" the third button is "cmdQFormats3", with
    // FormatPictures[2] and FormatTooltips[2].
    for (int i = 0; i < 5; ++i) {
        buttons[i] = MakeToolButton(name + QString::number(i + 1), FormatPictures[i], FormatTooltips[i], bar);
        row->addWidget(buttons[i]);
    }
}

// Adds a named action to the menu. An empty key sequence, the default, sets no shortcut.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& key = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

void BuildMenus(QMainWindow& window, DesignerMenus& m) {
    QMenuBar* bar = window.menuBar();
    // Menus go onto the bar in the order File, Glossary, Edit, Options, Tools, Help, and each
    // action is stored in m for the commands to connect.
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    m.mnuOpen = AddItem(file, "mnuOpen", "&Open MCV...", QKeySequence("Ctrl+O"));
    m.mnuSave = AddItem(file, "mnuSave", "&Save Database", QKeySequence("Ctrl+S"));
    m.mnuSaveAs = AddItem(file, "mnuSaveAs", "Save &As...");
    // The window's key handler runs Save As; the menu only names the key.
    m.mnuSaveAs->setShortcut(QKeySequence("Ctrl+Shift+S"));
    m.mnuSaveAs->setShortcutContext(Qt::WidgetShortcut);
    m.mnuProperties = AddItem(file, "mnuProperties", "Properties...", QKeySequence("F4"));
    file->addSeparator();
    m.mnuImport = AddItem(file, "mnuImport", "&Import...");
    m.mnuExport = AddItem(file, "mnuExport", "&Export...");
    m.mnuPrint = AddItem(file, "mnuPrint", "&Print...", QKeySequence("Ctrl+P"));
    file->addSeparator();
    m.mnuResults = AddItem(file, "mnuResults", "&Results...");
    file->addSeparator();
    m.mnuLogout = AddItem(file, "mnuLogout", "&Log out...");
    m.mnuClose = AddItem(file, "mnuClose", "E&xit Designer Page");

    QMenu* glossary = bar->addMenu("&Glossary");
    glossary->setObjectName("mnuGlossary");
    m.mnuAddNew = AddItem(glossary, "mnuAddNew", "Add &New Question...", QKeySequence("Ctrl+N"));
    m.mnuEditQ = AddItem(glossary, "mnuEditQ", "&Edit Question...", QKeySequence("F2"));
    m.mnuDeleteQ = AddItem(glossary, "mnuDeleteQ", "&Delete Selected Question");
    m.mnuConfirm = AddItem(glossary, "mnuConfirm", "&Confirm Changes");
    glossary->addSeparator();
    m.mnuClearAll = AddItem(glossary, "mnuClearAll", "Clear All Text &Fields");

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    // The text fields keep Ctrl+Z and Ctrl+Y for their own typing while they have the focus.
    m.mnuUndo = AddItem(edit, "mnuUndo", "&Undo", QKeySequence::Undo);
    // Redo's key is given as literal text, not as the platform's standard Redo sequence.
    m.mnuRedo = AddItem(edit, "mnuRedo", "&Redo", QKeySequence("Ctrl+Y"));
    edit->addSeparator();
    m.mnuCopy = AddItem(edit, "mnuCopy", "&Copy Selected to Clipboard");
    m.mnuPaste = AddItem(edit, "mnuPaste", "&Paste from Clipboard");
    edit->addSeparator();
    m.mnuFind = AddItem(edit, "mnuFind", "&Find and Count...", QKeySequence("Ctrl+F"));
    edit->addSeparator();
    // Both selection commands share one array: index 0 is Select All and index 1 is Invert
    // Selection.
    m.mnuSelection[0] = AddItem(edit, "mnuSelection1", "&Select All", QKeySequence("Ctrl+A"));
    m.mnuSelection[1] = AddItem(edit, "mnuSelection2", "&Invert Selection", QKeySequence("Ctrl+I"));
    edit->addSeparator();
    m.mnuMoveUp = AddItem(edit, "mnuMoveUp", "Move &Up", QKeySequence("Alt+Up"));
    m.mnuMoveDown = AddItem(edit, "mnuMoveDown", "Move &Down", QKeySequence("Alt+Down"));

    QMenu* options = bar->addMenu("&Options");
    options->setObjectName("mnuOptions");
    m.mnuStartQuiz = AddItem(options, "mnuStartQuiz", "Start This &Quiz...");
    m.mnuSettings = AddItem(options, "mnuSettings", "&Settings...");
    m.mnuResultsSettings = AddItem(options, "mnuResultsSettings", "&Results Settings...");
    options->addSeparator();
    m.mnuTestItem = AddItem(options, "mnuTestItem", "&Test Selected Item", QKeySequence("Ctrl+F5"));

    QMenu* tools = bar->addMenu("&Tools");
    tools->setObjectName("mnuTools");
    // Shuffle is a submenu whose two items are Selected and All.
    m.mnuShuffle = tools->addMenu("Shuffle Answer Choices");
    m.mnuShuffle->setObjectName("mnuShuffle");
    m.mnuShuffleSelected = AddItem(m.mnuShuffle, "mnuShuffleSelected", "Selected");
    m.mnuShuffleAll = AddItem(m.mnuShuffle, "mnuShuffleAll", "All");
    tools->addSeparator();
    m.mnuQuizGenerator = AddItem(tools, "mnuQuizGenerator", "Quiz Generator");
    m.mnuTextEditor = AddItem(tools, "mnuTextEditor", "Advanced &Text Editor", QKeySequence("Ctrl+E"));

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    m.mnuTutorial = AddItem(help, "mnuTutorial", "Beginner's &Tutorial");
    m.mnuShowTips = AddItem(help, "mnuShowTips", "Show &Tips of the Day");
    help->addSeparator();
    m.mnuOpenHelpLink = AddItem(help, "mnuOpenHelpLink", "Open Complete Help pages");
    m.mnuReportBugs = AddItem(help, "mnuReportBugs", "Report Errors (to help fix them)");
    help->addSeparator();
    m.mnuAbout = AddItem(help, "mnuAbout", "&About Program...");

    // These six start disabled until the session's state enables them. FillUps, for one, enables
    // Start This Quiz once the list has a row to show.
    for (QAction* first : {m.mnuEditQ, m.mnuDeleteQ, m.mnuConfirm, m.mnuSave, m.mnuStartQuiz, m.mnuTestItem})
        first->setEnabled(false);
}

QWidget* BuildListColumn(DesignerControls& c, QWidget* parent) {
    auto* column = new QWidget(parent);
    // No margins, so the column lines up with the outer layout's own margins.
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    c.lblQNum = MakeTitle("lblQNum", "Question &List", column);
    c.lstQuestion = Named(new QuestionListView(column), "lstQuestion");
    // The label's &L mnemonic moves the focus to the list.
    c.lblQNum->setBuddy(c.lstQuestion);
    // The tutorial hides the count for a while; the list must not move up into its place.
    QSizePolicy countPolicy = c.lblQNum->sizePolicy();
    countPolicy.setRetainSizeWhenHidden(true);
    c.lblQNum->setSizePolicy(countPolicy);
    layout->addWidget(c.lblQNum);
    // Stretch 1 gives the list all the column's spare height under the count label.
    layout->addWidget(c.lstQuestion, 1);
    // The column keeps at least 230 pixels of width, and the right side takes the rest.
    column->setMinimumWidth(230);
    return column;
}

// Header row (title, character count, and the Test button pushed right by a stretch), then the
// format bar, then the question field and its preview frame stacked in one column.
QWidget* BuildQuestionArea(DesignerControls& c, QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    c.lblQ_Title = MakeTitle("lblQ_Title", "&Question", area);
    c.lblQCharCount = Named(new QLabel("(Chars: 0)", area), "lblQCharCount");
    c.cmdTestItem = Named(new QPushButton(" Test selected item ", area), "cmdTestItem");
    c.cmdTestItem->setToolTip(" Test selected item ");
    c.cmdTestItem->setFlat(true);
    c.cmdTestItem->setCursor(Qt::PointingHandCursor);
    // Starts disabled, like its menu item.
    c.cmdTestItem->setEnabled(false);
    header->addWidget(c.lblQ_Title);
    header->addWidget(c.lblQCharCount);
    header->addStretch(1);
    header->addWidget(c.cmdTestItem);
    layout->addLayout(header);

    c.questionTools = Named(new QWidget(area), "questionTools");
    auto* tools = new QHBoxLayout(c.questionTools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(1);
    AddFormatButtons(c.cmdQFormats, "cmdQFormats", c.questionTools, tools);
    tools->addStretch(1);
    // The question type switch sits at the right end of the format bar, after the stretch.
    c.picQModeHolder = new QuestionTypeSwitch(c.questionTools);
    tools->addWidget(c.picQModeHolder);
    layout->addWidget(c.questionTools);

    c.txtQuestion = MakeTextField("txtQuestion", area);
    QPalette green = c.txtQuestion->palette();
    // The Base role is the colour a text field fills its background with, so only the question
    // field's background changes.
    green.setColor(QPalette::Base, QColor(0xE6, 0xF5, 0xDC));
    c.txtQuestion->setPalette(green);
    c.lblQ_Title->setBuddy(c.txtQuestion);

    c.shpQBorder = Named(new QFrame(area), "shpQBorder");
    c.shpQBorder->setFrameShape(QFrame::Box);
    // autoFillBackground makes the frame paint its Window colour, white here, behind the rich
    // label.
    c.shpQBorder->setAutoFillBackground(true);
    QPalette white = c.shpQBorder->palette();
    white.setColor(QPalette::Window, Qt::white);
    c.shpQBorder->setPalette(white);
    auto* border = new QVBoxLayout(c.shpQBorder);
    border->setContentsMargins(6, 4, 6, 4);
    c.lblQuestion = MakeRichLabel("lblQuestion", c.shpQBorder);
    border->addWidget(c.lblQuestion, 1);

    auto* stack = new QVBoxLayout;
    stack->addWidget(c.txtQuestion);
    stack->addWidget(c.shpQBorder);
    // The field and the frame are both 86 pixels high, and MirrorMode shows only one of them.
    // Switching modes therefore doesn't move the areas below.
    c.txtQuestion->setFixedHeight(86);
    c.shpQBorder->setFixedHeight(86);
    layout->addLayout(stack);
    return area;
}

QWidget* BuildAnswerArea(DesignerControls& c, QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    c.lblA_Title = MakeTitle("lblA_Title", "&Answers", area);
    c.answerTools = Named(new QWidget(area), "answerTools");
    auto* tools = new QHBoxLayout(c.answerTools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(1);
    // Icons and tooltips, by index, for cmdToobarButtons 1 to 3. Indices 3 and 4 of the same array
    // are filled in BuildReviewArea.
    const QString pictures[3] = {"tool_shuffle", "tool_static", "tool_alphabets"};
    const QString tooltips[3] = {" Shuffle Answer Choices slots for selected item ",
                                 " Make <static> item (applies on Choice D only)  ",
                                 " Insert <ans=#> (alphabets) tag "};
    for (int i = 0; i < 3; ++i) {
        c.cmdToobarButtons[i] = MakeToolButton("cmdToobarButtons" + QString::number(i + 1), pictures[i],
                                               tooltips[i], c.answerTools);
        tools->addWidget(c.cmdToobarButtons[i]);
    }
    // Items mnuInsertAlphabets1 to 4 are captioned by NumberingTagMenuCaption(n), with Help after
    // a separator.
    c.mnuInsertAlphabets = new QMenu("Insert Alphabets", area);
    c.mnuInsertAlphabets->setObjectName("mnuInsertAlphabets");
    for (int n = 1; n <= 4; ++n)
        AddItem(c.mnuInsertAlphabets, "mnuInsertAlphabets" + QString::number(n), NumberingTagMenuCaption(n));
    c.mnuInsertAlphabets->addSeparator();
    c.mnuAlphaHelp = AddItem(c.mnuInsertAlphabets, "mnuAlphaHelp", "Help");
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(c.lblA_Title);
    titleRow->addStretch(1);
    titleRow->addWidget(c.answerTools);
    // The title row spans all three grid columns in row 0. Rows 1 to 4 hold letter, field and orb
    // for choices A to D.
    grid->addLayout(titleRow, 0, 0, 1, 3);
    for (int i = 0; i < 4; ++i) {
        const QString number = QString::number(i + 1);
        c.lblAnsLabels[i] = Named(new QLabel(AnswerLetters[i], area), "lblAnsLabels" + number);
        c.txtAns[i] = Named(new QLineEdit(area), "txtAns" + number);
        // Typing in each answer field is limited to AnswerFieldLimit.
        LimitTyping(*c.txtAns[i], AnswerFieldLimit);
        c.imgChoiceOrbs[i] = Named(new QLabel(area), "imgChoiceOrbs" + number);
        // Lit is checked; by Tab after its choice, Space lights it as a click does.
        new ControlAccess(*c.imgChoiceOrbs[i], ControlAccess::Kind::CheckBox,
                          "Right answer " + AnswerLetters[i].chopped(1));
        // The orb is an 18 by 18 label with a hand cursor and no picture of its own here.
        c.imgChoiceOrbs[i]->setFixedSize(18, 18);
        c.imgChoiceOrbs[i]->setCursor(Qt::PointingHandCursor);
        grid->addWidget(c.lblAnsLabels[i], i + 1, 0);
        grid->addWidget(c.txtAns[i], i + 1, 1);
        grid->addWidget(c.imgChoiceOrbs[i], i + 1, 2);
    }
    // The &Answers mnemonic moves the focus to answer A's field.
    c.lblA_Title->setBuddy(c.txtAns[0]);
    return area;
}

// Laid out like the question area: a header, then a tool bar with the five format buttons and,
// after an 8 pixel gap, the header and separator tag buttons. Below come the reviews field and the
// preview frame picViewMode.
QWidget* BuildReviewArea(DesignerControls& c, QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    c.lblR_Title = MakeTitle("lblR_Title", "&Reviews", area);
    c.lblCharCount = Named(new QLabel(area), "lblCharCount");
    header->addWidget(c.lblR_Title);
    header->addWidget(c.lblCharCount);
    header->addStretch(1);
    layout->addLayout(header);

    c.reviewTools = Named(new QWidget(area), "reviewTools");
    auto* tools = new QHBoxLayout(c.reviewTools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(1);
    AddFormatButtons(c.cmdRevFormats, "cmdRevFormats", c.reviewTools, tools);
    c.cmdToobarButtons[3] =
        MakeToolButton("cmdToobarButtons4", "tool_header", " Insert <header> tag ", c.reviewTools);
    c.cmdToobarButtons[4] = MakeToolButton("cmdToobarButtons5", "tool_separator",
                                           " Insert <separator> tag (split pages) ", c.reviewTools);
    tools->addSpacing(8);
    tools->addWidget(c.cmdToobarButtons[3]);
    tools->addWidget(c.cmdToobarButtons[4]);
    tools->addStretch(1);
    layout->addWidget(c.reviewTools);

    c.txtReviews = MakeTextField("txtReviews", area);
    // Unlike the question field's as-needed bar, the reviews field always shows its scroll bar.
    c.txtReviews->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.lblR_Title->setBuddy(c.txtReviews);
    layout->addWidget(c.txtReviews, 1);

    c.picViewMode = Named(new QFrame(area), "picViewMode");
    // picViewMode is held as a plain widget pointer in the record, so it is cast back to the
    // QFrame made just above to set its frame shape.
    static_cast<QFrame*>(c.picViewMode)->setFrameShape(QFrame::Box);
    c.picViewMode->setAutoFillBackground(true);
    QPalette white = c.picViewMode->palette();
    white.setColor(QPalette::Window, Qt::white);
    c.picViewMode->setPalette(white);
    auto* view = new QVBoxLayout(c.picViewMode);
    view->setContentsMargins(6, 4, 6, 4);
    auto* titleRow = new QHBoxLayout;
    c.lblRevTitle = Named(new QLabel("Reviews", c.picViewMode), "lblRevTitle");
    // A page's title is the author's text, shown as typed.
    c.lblRevTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = c.lblRevTitle->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    c.lblRevTitle->setFont(titleFont);
    titleRow->addWidget(c.lblRevTitle, 1);
    // imgNavi0 is Previous page and imgNavi1 is Next page. These are numbered from 0, unlike the
    // other numbered controls.
    for (int i = 0; i < 2; ++i) {
        c.imgNavi[i] = Named(new QLabel(c.picViewMode), "imgNavi" + QString::number(i));
        c.imgNavi[i]->setToolTip(i == 0 ? " Previous page " : " Next page ");
        c.imgNavi[i]->setCursor(Qt::PointingHandCursor);
        titleRow->addWidget(c.imgNavi[i]);
    }
    view->addLayout(titleRow);
    c.lblReviews = MakeRichLabel("lblReviews", c.picViewMode);
    view->addWidget(c.lblReviews, 1);
    // Stretch 1 here and on txtReviews lets whichever of the two is shown take the area's height.
    layout->addWidget(c.picViewMode, 1);
    return area;
}

QWidget* BuildCommandRow(DesignerControls& c, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    c.cmdAdd =
        MakeCommand("cmdAdd", "&New Question", " Create new question item/Add item to the list  ", row);
    c.cmdEdit = MakeCommand("cmdEdit", "&Edit Question", " Edit selected item ", row);
    c.cmdConfirmChanges =
        MakeCommand("cmdConfirmChanges", "Confirm &Changes", " Save changes made to selected item ", row);
    c.cmdDelete = MakeCommand("cmdDelete", "&Delete", " Delete selected item ", row);
    // Edit, Confirm Changes and Delete start disabled, as their menu items do. New Question is
    // enabled from the start.
    for (QPushButton* button : {c.cmdEdit, c.cmdConfirmChanges, c.cmdDelete})
        button->setEnabled(false);
    // A leading stretch pushes the four commands to the right edge.
    layout->addStretch(1);
    for (QPushButton* button : {c.cmdAdd, c.cmdEdit, c.cmdConfirmChanges, c.cmdDelete})
        layout->addWidget(button);
    return row;
}
} // namespace

DesignerControls BuildDesignerControls(QMainWindow& window) {
    DesignerControls c;
    // The menus come first, filling c.menus, and then the central widget's two columns.
    BuildMenus(window, c.menus);
    auto* central = new QWidget(&window);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(8, 6, 8, 8);
    columns->setSpacing(10);
    columns->addWidget(BuildListColumn(c, central));
    auto* right = new QVBoxLayout;
    right->addWidget(BuildQuestionArea(c, central));
    right->addWidget(BuildAnswerArea(c, central));
    // Only the reviews area gets stretch on the right side, so it takes all the extra height of
    // the window.
    right->addWidget(BuildReviewArea(c, central), 1);
    right->addWidget(BuildCommandRow(c, central));
    // The right side gets stretch 1, so it takes the window's extra width beyond the list column's
    // minimum.
    columns->addLayout(right, 1);
    window.setCentralWidget(central);
    // picPalette is a child of the central widget but belongs to no layout, so it floats over the
    // other controls wherever it is moved. It is sized to the palette and starts hidden.
    c.picPalette = Named(new QWidget(central), "picPalette");
    c.picPalette->setFixedSize(PaletteWidth, PaletteHeight);
    c.picPalette->hide();
    return c;
}
