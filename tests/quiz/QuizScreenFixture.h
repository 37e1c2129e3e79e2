#pragma once
// A quiz screen over a small database in memory, with every service faked: the test and the
// screenshot sample start runs on it exactly as the Main Menu does.

#include "AppPaths.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "Program.h"
#include "frmMain.h"

#include <QTemporaryDir>
#include <functional>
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

// Words repeated to exactly `length` characters.
inline QString Filled(const QString& words, int length) {
    QString text = words;
    while (text.size() < length)
        text += ' ' + words;
    text.truncate(length);
    if (text.endsWith(' '))
        text.back() = '.';
    return text;
}

// Items as long as the Designer takes them: questions of 250 characters, choices of 75 (one a
// single word of wide letters) and a review page of 1150.
inline QList<QuizItem> LongestItems() {
    const QString header = "<header>Why the water cycle never stops</header>\r\n<b>Evaporation</b> ";
    const QString review =
        header +
        Filled("the Sun warms the oceans, the vapour rises and cools, clouds form and rain falls back "
               "to the land and the sea, where rivers and groundwater carry it home again",
               1150 - int(header.size()));
    const QString choice = "condensation of vapour on dust as the rising air cools over the mountains";
    return {
        MakeItem(Filled("Which stage of the water cycle turns the vapour of warm seas into clouds", 249) +
                     "?",
                 {Filled(choice, 75), QString(75, 'W'), Filled("evaporation of " + choice, 75),
                  Filled("precipitation after " + choice, 75)},
                 2, review),
        MakeItem(Filled("Clouds form when the vapour rises into colder air and then", 243) + " [ans].",
                 {Filled("the droplets grow around dust until they are heavy enough to fall", 75),
                  Filled("nothing else happens to them until the wind carries them far away", 75), "", ""},
                 1, review, QuizItem::TrueFalse),
    };
}

// Messages that let a test look at the screen while a message is open over it, and keep what
// each input box asked: its prompt, title and the text it offered.
class WatchedMessages : public ScriptedMessages {
public:
    std::function<void(const MessageRequest&)> whileShown;
    QList<QStringList> inputBoxes;

    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& initial,
                                    QWidget* owner) override {
        inputBoxes.append({prompt, title, initial});
        return ScriptedMessages::InputBox(prompt, title, initial, owner);
    }

protected:
    MsgResult Present(const MessageRequest& request) override {
        if (whileShown)
            whileShown(request);
        return ScriptedMessages::Present(request);
    }
};

struct QuizScreenFixture {
    WatchedMessages messages;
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
    frmMain& Start(int questions, qint16 timeLimit = 0, int firstItem = 0) {
        if (!screen)
            screen = std::make_unique<frmMain>(program);
        QuizRequest request = RequestFor(program.database(), QuizOrigin::MainMenu);
        request.questionCount = questions;
        request.timeLimit = timeLimit;
        request.firstItem = firstItem;
        screen->Start(std::move(request));
        return *screen;
    }
};
