#pragma once
// A Designer Page on the test fakes, with the real windows it opens, over a temporary program
// folder that holds "MCV Files".

#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "DesignerWindows.h"
#include "FakeProgram.h"
#include "QuizRequest.h"
#include "frmAbout.h"
#include "frmDesign.h"
#include "frmLogin.h"
#include "frmTip.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

class TestDesignerWindows : public DesignerWindows {
public:
    explicit TestDesignerWindows(Program& program) : m_program(program) {}
    frmLogin& Login() override { return Make(m_login, m_program, nullptr); }
    frmTip& Tip() override { return Make(m_tip, m_program, nullptr); }
    frmAbout& About() override { return Make(m_about, m_program, nullptr); }
    bool StartQuiz(QuizRequest request) override {
        quizzes.append(std::move(request));
        return true;
    }
    void ShowResults() override { ++resultsShown; }
    void ShowResultsSettings() override { ++resultsSettingsShown; }

    // The quizzes the Designer asked to start.
    QList<QuizRequest> quizzes;
    int resultsShown = 0;
    int resultsSettingsShown = 0;

private:
    template <typename Window, typename... Args>
    Window& Make(std::unique_ptr<Window>& window, Args&&... args) {
        if (!window)
            window = std::make_unique<Window>(std::forward<Args>(args)...);
        return *window;
    }

    Program& m_program;
    std::unique_ptr<frmLogin> m_login;
    std::unique_ptr<frmTip> m_tip;
    std::unique_ptr<frmAbout> m_about;
};

struct DesignerFixture {
    DesignerFixture() : fakes(folder.path()), windows(fakes.program), designer(fakes.program, windows) {
        QDir().mkpath(DatabaseFolder(fakes.program.services().paths));
        QObject::connect(&designer, &frmDesign::closed, [this] { ++closings; });
    }

    QString DatabasePath(const QString& name) const {
        return QDir(DatabaseFolder(fakes.program.services().paths)).filePath(name);
    }

    // Saves the items under the name in "MCV Files" and opens the Designer over them.
    void OpenOn(const QList<QuizItem>& items, const QString& name = "sample.mcv") {
        QuizDatabase& database = fakes.program.database();
        database.Path = DatabasePath(name);
        database.Items = items;
        SaveDatabase(database, fakes.messages);
        designer.Load(DesignerEntry::EditDatabase);
    }

    void OpenNew() {
        QuizDatabase& database = fakes.program.database();
        database.Path.clear();
        database.Items = {QuizItem{}};
        designer.Load(DesignerEntry::NewQuestionnaire);
    }

    QTemporaryDir folder;
    FakeProgram fakes;
    TestDesignerWindows windows;
    frmDesign designer;
    // How often the Designer closed and handed back to the window it was opened over.
    int closings = 0;
};
