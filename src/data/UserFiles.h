#pragma once
// The user's own folder of a copy that keeps it apart from the program's data (an installed
// program: "~/.local/share/MC Veltrom"), and what the user starts with there: the sample
// database and the grade table as shipped.

#include <QString>

class AppPaths;

// The grade table the user may edit; the program ships one and reads that when the user has none.
inline constexpr char GradeTableFileName[] = "score_marks.dat";
// Six short lines; anything larger is not a grade table.
inline constexpr qint64 MaximumGradeTableSize = qint64(4) << 20;

// Makes the user's folder (mode 0700) when missing, copies the shipped databases into a new
// "MCV Files" when the user has no such folder yet, and the shipped grade table when the user
// has none. Nothing that is there is ever replaced, so a deleted sample or an edited table stays
// as the user left it. A link at the database folder or the grade table is never followed, nor one
// at the user's folder unless it is the user's own link to the user's own folder that nobody else
// may write to (the data home itself may be a link too, as dotfile setups make it): nothing is
// made or written where another link leads. A copy that keeps everything in one folder has
// nothing to do.
// Returns what went wrong, one line each, naming the folder or file; empty when nothing did.
QString PrepareUserFiles(const AppPaths& paths);
