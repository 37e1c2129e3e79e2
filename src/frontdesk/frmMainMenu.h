#pragma once
// The Main Menu, the program's first window: it lists the databases of the database folder,
// shows the selected one's header, takes the run's mode and number of questions and starts a
// quiz, or with Ctrl held the Designer Page behind the administrator password. It also switches
// the sound, opens the About window and ends the program. The rules of its choices live in
// MainMenuOptions and MainMenuStartup; the windows it opens come from MainMenuWindows.

#include "MainMenuOptions.h"
#include "frmMainMenuControls.h"

#include <QWidget>
#include <functional>

class InstanceGuard;
class MainMenuWindows;
class Program;
struct QuizDatabase;

class frmMainMenu : public QWidget {
    Q_OBJECT
public:
    frmMainMenu(Program& program, MainMenuWindows& windows, InstanceGuard& instance);

    // How the window learns whether Ctrl is down at the moment a command runs, whether it came by
    // mouse or by Enter; the keyboard's state unless replaced.
    void UseCtrlProbe(std::function<bool()> ctrlHeld) { m_ctrlHeld = std::move(ctrlHeld); }

    // Loads the window anew, as at program start and after every quiz: the whole start-up
    // sequence, then the window shows. False, after the message, when another copy of the
    // program is running: this one must end.
    bool Load();
    // Fills the list from the database folder, followed by the files opened from elsewhere while
    // the program runs, and shows the entry chosen before (else the first); true when any is listed.
    bool ListAllFiles();
    // Selects the database at the absolute path, ready to start: a file of the database folder
    // by its name, any other with its folder, kept in the list from now on. A file that cannot
    // be read as a database gets the load message and leaves the list as it was.
    bool OpenFile(const QString& path);
    // Shows the selected database's header and the choices its item count allows.
    void RetrieveDBInfo();
    // The number of questions chosen for a run.
    int QuestionCount() const { return m_questionCount; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConnectControls();
    void EnableChoices(bool enabled);
    void ShowQuestionCounts(const QuestionCountOptions& options);
    void SelectQuestionCount(int choice);
    void SelectMode(RunMode mode);
    void SelectTimeOption(TimeOption option);
    void ClearTimeOptions();
    RunMode Mode() const;
    TimeOption ChosenTimeOption() const;
    QString SelectedPath() const;
    // Lists the files with the entry of that path chosen, if it is listed.
    bool ListFiles(const QString& chosenPath);
    void ShowVersionLabel();
    void ShowSoundCaption();
#ifdef Q_OS_WIN
    void TellMissingFont();
#endif

    void StartQuiz();
    void EnterDesigner();
    bool LoadSelectedDatabase(QuizDatabase& database, const QString& caption);
    void CreateNewQuestionnaire();
    void SwitchSound();
    bool ConfirmExit();
    void ExitProgram();
    void OpenAbout();

    Program& m_program;
    MainMenuWindows& m_windows;
    InstanceGuard& m_instance;
    frmMainMenuControls m_controls;
    std::function<bool()> m_ctrlHeld;
    int m_questionCount = 10;
    // Files opened from outside the database folder, in the order they were first opened.
    QStringList m_outsideFiles;
    bool m_loadedBefore = false;
};
