/*
 * Turns the selected database's item count, the run settings, a version and file paths into the
 * values the Main Menu shows. Each function works from its arguments alone and keeps no state
 * between calls.
 */
#include "MainMenuOptions.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QuestionCountOptions QuestionCountOptionsFor(int itemCount) {
    // A negative count is treated as an empty database.
    const int count = std::max(0, itemCount);
    QuestionCountOptions options;
    for (int choice = 0; choice < AllAvailableChoice; ++choice) {
        // Choice 0 stands for 10 and choice 9 for 100; with 35 items, 10 to 30 are enabled and 40
        // up are not.
        const int tag = (choice + 1) * 10;
        options.Choices[choice] = {tag, tag <= count};
    }
    // The last choice carries the actual count as its Tag, so with 35 items a run takes all 35.
    options.Choices[AllAvailableChoice] = {count, count > 0};
    options.AllAvailableToolTip = QString(" All available questions in the database (%1) ").arg(count);
    // With fewer than 10 items "All available" is chosen; with none it is chosen even though it is
    // disabled.
    options.Selected = options.Choices[0].Enabled ? 0 : AllAvailableChoice;
    return options;
}

int TimeOptionTag(TimeOption option) {
    switch (option) {
    case TimeOption::OneHour:
        return 3600;
    case TimeOption::ThirtyMinutes:
        return 1800;
    case TimeOption::FifteenMinutes:
        return 900;
    case TimeOption::TenMinutes:
        return 600;
    case TimeOption::Automatic:
        break;
    }
    return 0;
}

qint16 TimeLimit(RunMode mode, TimeOption option, int runQuestionCount) {
    if (mode == RunMode::Free)
        return 0;
    if (option != TimeOption::Automatic)
        return qint16(TimeOptionTag(option));
    // Widened to 64 bits before multiplying so a huge count cannot overflow int; 800 questions
    // give 36000, held at 32767.
    const qint64 seconds = qint64(std::max(0, runQuestionCount)) * SecondsPerQuestion;
    return qint16(std::min<qint64>(seconds, LongestTimeLimit));
}

QString VersionLabel(const std::array<int, 4>& version) {
    return QString(" v%1.%2.%3.%4 BETA")
        .arg(version[0])
        .arg(version[1])
        .arg(version[2])
        .arg(version[3], 4, 10, QChar('0'));
}

QString OutsideEntryLabel(const QString& path) {
    const QFileInfo file(path);
    return file.fileName() + " \u2014 " + QDir::toNativeSeparators(file.absolutePath());
}

bool LiesInFolder(const QString& path, const QString& folder) {
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist has no canonical path, so nothing lies in it.
    return !canonicalFolder.isEmpty() &&
           QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == canonicalFolder;
}
