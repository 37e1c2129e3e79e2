#pragma once
// The program as main() builds it — the Program, its window registry and the instance guard —
// on the test fakes, over a temporary program folder with "MCV Files". The memory tests drive
// whole sessions through it, from the Main Menu to Exit Program.

#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "FakeProgram.h"
#include "FindControl.h"
#include "InstanceGuard.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "SettingsStore.h"
#include "frmMainMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

struct WholeProgram {
    WholeProgram() {
        // Neither the first-run welcome nor the tips window: the sessions start at the menu.
        fakes.store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
        fakes.store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
        QDir().mkpath(DatabaseFolder(fakes.program.services().paths));
    }

    QString DatabasePath(const QString& name) const {
        return QDir(DatabaseFolder(fakes.program.services().paths)).filePath(name);
    }

    void WriteDatabase(const QString& name, const QList<QuizItem>& items) const {
        QuizDatabase database;
        database.Path = DatabasePath(name);
        database.Header.Title = QFileInfo(name).baseName();
        database.Items = items;
        if (!WriteDatabaseFile(database).Ok())
            qFatal("could not write %s", qPrintable(name));
    }

    // Exit Program on the Main Menu, answering its question: every window closes.
    void Exit() {
        fakes.messages.answers.enqueue(MsgResult::Yes);
        QTest::mouseClick(Find(windows.MainMenu(), "cmdMenu2"), Qt::LeftButton);
    }

    QTemporaryDir folder;
    FakeProgram fakes{folder.path()};
    InstanceGuard instance{folder.path()};
    ProgramWindows windows{fakes.program, instance};
};
