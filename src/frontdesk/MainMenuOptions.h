#pragma once
// The Main Menu's choices as plain values: which numbers of questions the selected database
// allows, the time limit of a run, the version label and how a file from elsewhere is listed.
// The window only mirrors them.

#include <QString>
#include <array>

// "10", "20", ... "100", then "All available".
inline constexpr int QuestionCountChoices = 11;
inline constexpr int AllAvailableChoice = 10;

struct QuestionCountChoice {
    int Tag = 0; // the number of questions the choice stands for
    bool Enabled = false;
};

struct QuestionCountOptions {
    std::array<QuestionCountChoice, QuestionCountChoices> Choices;
    QString AllAvailableToolTip;
    int Selected = 0; // the choice to select; the run's question count takes its Tag
};

// The choices for a database of that many items (0 for a file whose header cannot be read):
// a number is offered only when the database holds that many, "All available" whenever it
// holds any, and "10" is preferred.
QuestionCountOptions QuestionCountOptionsFor(int itemCount);

enum class RunMode { Timed, Free };
enum class TimeOption { OneHour, ThirtyMinutes, FifteenMinutes, TenMinutes, Automatic };
inline constexpr int TimeOptionCount = 5;
inline constexpr int SecondsPerQuestion = 45;
// The longest limit the quiz screen's 16-bit clock holds (09:06:07).
inline constexpr int LongestTimeLimit = 32767;

// The seconds stored in the option's Tag; "Automatic" has none.
int TimeOptionTag(TimeOption option);

// The run's time limit in seconds, 0 for a free run. "Automatic" gives 45 seconds a question,
// held at LongestTimeLimit so that a large database cannot wrap it into a negative limit.
qint16 TimeLimit(RunMode mode, TimeOption option, int runQuestionCount);

// " v" major.minor.build.rrrr " BETA", the revision with four digits.
QString VersionLabel(const std::array<int, 4>& version);

// How the list shows a database opened from outside the database folder: its name, then the
// folder it lies in ("quiz.mcv — /home/ann/Downloads").
QString OutsideEntryLabel(const QString& path);

// Whether the file lies directly in the folder, however either is named (through links
// included).
bool LiesInFolder(const QString& path, const QString& folder);
