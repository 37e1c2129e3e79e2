#pragma once
// The Properties window's rules, apart from its window: the placeholder of an emptied title or
// author, the figures of the General tab and the checks of a new password.

#include "QuizDatabase.h"

#include <QString>

// "<not specified>" and a no-break space: stands in a title or author label whose text was
// emptied, and is stored so when the window closes.
QString NotSpecifiedMark();

// What the inline editor starts with: the caption without any NotSpecifiedMark, trimmed.
QString EditableCaption(const QString& caption);
// The caption after Enter: the typed text trimmed, or NotSpecifiedMark when nothing is left.
QString ConfirmedCaption(const QString& typed);

struct ReviewFigures {
    int items = 0; // items whose ReviewsText is not empty
    int pages = 0; // their pieces when cut at every "<separator>"
    bool operator==(const ReviewFigures&) const = default;
};

ReviewFigures CountReviews(const QList<QuizItem>& items);
// "3 (7 pages)".
QString ReviewsCaption(const ReviewFigures& figures);

// The size in whole kilobytes (bytes / 1024, rounded) with digit grouping and " kb": "1,235 kb".
QString SizeCaption(qint64 bytes);
// The folder part of a path, ending with the separator.
QString FolderCaption(const QString& path);

enum class NewPasswordCheck { WrongOldPassword, Mismatch, Blank, TooShort, Accepted };

// The checks of "&Set", in their order: the old password (only when there is a current one),
// then the confirmation (Mismatch when both boxes hold text, else Blank), then the length of
// four characters or more. The texts are compared exactly as typed.
NewPasswordCheck CheckNewPassword(const QString& currentPassword, const QString& oldPassword,
                                  const QString& newPassword, const QString& confirmedPassword);
