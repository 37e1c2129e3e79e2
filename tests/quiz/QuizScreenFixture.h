#pragma once
// A quiz screen over a small database in memory, with every service faked: the test and the
// screenshot sample start runs on it exactly as the Main Menu does.

#include "AppPaths.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "Program.h"
#include "frmMain.h"

#include <QTemporaryDir>
#include <memory>

// Four items in this order (the scripted random source keeps the run order and the slots as
// they stand): two multiple-choice items, a True/False item and one with a static choice D.
inline QList<QuizItem> QuizScreenItems() {
    return {
        MakeItem("Which planet is known as the <b>Red Planet</b>?", {"Venus", "Mars", "Jupiter", "Saturn"}, 2,
                 "<header>Mars</header>\r\nIron oxide on its surface gives Mars its <i>rusty</i> colour."
                 "\r\n<separator>\r\n<header>Its moons</header>\r\nPhobos and Deimos.\r\n<separator>\r\n"
                 "Mars is the fourth planet from the Sun."),
        MakeItem("Which gas do plants take in for photosynthesis?",
                 {"Oxygen", "Nitrogen", "Carbon dioxide", "Helium"}, 3),
        MakeItem("Water boils at [ans] degrees Celsius at sea level.", {"100", "90", "", ""}, 1, {},
                 QuizItem::TrueFalse),
        MakeItem("Which of these are prime numbers?", {"2", "3", "5", "<static>All of the above"}, 4),
    };
}

struct QuizScreenFixture {
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    QTemporaryDir folder;
    Program program{{messages, sound, clock, random, store, launcher, AppPaths(folder.path())}};
    std::unique_ptr<frmMain> screen;

    QuizScreenFixture() {
        program.database().Header.Title = "Science Basics";
        program.database().Header.Author = "Quiz Team";
        program.database().Items = QuizScreenItems();
        program.settings().ShuffleSlots = 0;
    }

    // As the Main Menu's Start Quiz does.
    frmMain& Start(int questions, qint16 timeLimit = 0) {
        program.flags().RunQuestionCount = questions;
        if (!screen)
            screen = std::make_unique<frmMain>(program);
        screen->Load();
        screen->qTime = timeLimit;
        screen->StartCountdown();
        screen->ShowSoundState();
        screen->RandomQuestion(false, 0);
        screen->show();
        return *screen;
    }
};
