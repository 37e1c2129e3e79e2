#pragma once
// The Designer Page's controls, built in code and named as the rest of the program names them.

#include <QString>
#include <array>

class CLabel;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class QuestionListView;
class QuestionTypeSwitch;

struct DesignerMenus {
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuProperties = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuResults = nullptr;
    QAction* mnuLogout = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuAddNew = nullptr;
    QAction* mnuEditQ = nullptr;
    QAction* mnuDeleteQ = nullptr;
    QAction* mnuConfirm = nullptr;
    QAction* mnuClearAll = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuMoveUp = nullptr;
    QAction* mnuMoveDown = nullptr;
    QAction* mnuFind = nullptr;
    std::array<QAction*, 2> mnuSelection{}; // Select All, Invert Selection
    QAction* mnuStartQuiz = nullptr;
    QAction* mnuSettings = nullptr;
    QAction* mnuResultsSettings = nullptr;
    QAction* mnuTestItem = nullptr;
    QMenu* mnuShuffle = nullptr;
    QAction* mnuShuffleSelected = nullptr;
    QAction* mnuShuffleAll = nullptr;
    QAction* mnuQuizGenerator = nullptr;
    QAction* mnuTextEditor = nullptr;
    QAction* mnuTutorial = nullptr;
    QAction* mnuShowTips = nullptr;
    QAction* mnuOpenHelpLink = nullptr;
    QAction* mnuReportBugs = nullptr;
    QAction* mnuAbout = nullptr;
};

struct DesignerControls {
    QLabel* lblQNum = nullptr;
    QuestionListView* lstQuestion = nullptr;

    QLabel* lblQ_Title = nullptr;
    QLabel* lblQCharCount = nullptr;
    QPlainTextEdit* txtQuestion = nullptr;
    QFrame* shpQBorder = nullptr;
    CLabel* lblQuestion = nullptr;
    QPushButton* cmdTestItem = nullptr;
    // The formatting toolbar and the question-type switch, shown in edit mode.
    QWidget* questionTools = nullptr;
    std::array<QPushButton*, 5> cmdQFormats{}; // bold, italic, underline, colour, clear
    QuestionTypeSwitch* picQModeHolder = nullptr;

    QLabel* lblA_Title = nullptr;
    std::array<QLabel*, 4> lblAnsLabels{};
    std::array<QLineEdit*, 4> txtAns{};
    std::array<QLabel*, 4> imgChoiceOrbs{};
    // Answer tools and review tools: shuffle, static, numbering tag, header, separator.
    QWidget* answerTools = nullptr;
    std::array<QPushButton*, 5> cmdToobarButtons{};
    QMenu* mnuInsertAlphabets = nullptr;
    QAction* mnuAlphaHelp = nullptr;

    QLabel* lblR_Title = nullptr;
    QLabel* lblCharCount = nullptr;
    QPlainTextEdit* txtReviews = nullptr;
    // The reviews' formatting toolbar with the header and separator buttons, shown in edit mode.
    QWidget* reviewTools = nullptr;
    std::array<QPushButton*, 5> cmdRevFormats{};
    // The colour palette, hidden until a colour button opens it.
    QWidget* picPalette = nullptr;
    QWidget* picViewMode = nullptr;
    QLabel* lblRevTitle = nullptr;
    CLabel* lblReviews = nullptr;
    std::array<QLabel*, 2> imgNavi{};

    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdConfirmChanges = nullptr;
    QPushButton* cmdDelete = nullptr;

    DesignerMenus menus;
};

// Builds the controls and menus into the window, laid out, in their first state.
DesignerControls BuildDesignerControls(QMainWindow& window);
