#pragma once
// The database manager's rules, apart from its window: how a header's title and author are shown
// and stored, which files belong to another author, the name box and the Save As name.

#include <QString>

class QDateTime;
class FixedText;
struct QuizHeader;

// The caption of the title and author labels while nothing is given.
inline constexpr char NotSpecified[] = "<not specified>";
// How a title or author left unspecified is stored in a file.
inline constexpr char StoredUnspecified[] = "-";

// The label caption for a stored title or author: the field after TrimField, "-" shown as
// NotSpecified.
QString ShownHeaderField(const FixedText& field);
// What a label shows as Save As opens over the database's own field: ShownHeaderField, or
// NotSpecified when the field is blank (as it is in a header never given one).
QString SaveAsCaption(const FixedText& field);
// The text stored for a label caption: NotSpecified becomes "-".
QString StoredHeaderField(const QString& caption);

// A file is foreign when its author differs from the open database's author and its password
// differs too (both after TrimField): a file by the same author, or with the same password, is not.
// An author left blank or unspecified ("-") names nobody, so it never makes two files the same author's.
bool FileIsForeign(const QuizHeader& selected, const QuizHeader& open);

// The name box text for a list entry: trimmed, without a final ".mcv" (any case).
QString NameBoxText(const QString& entry);

enum class SaveNameCheck { Empty, NotAFileName, Ok };
// A typed Save As name must be a plain file name, so that a save only ever writes inside the
// database folder: no "/", "\", "..", or control character. Nor a leading ".", which makes a hidden
// file that no list would ever show.
SaveNameCheck CheckSaveName(const QString& typedName);

// The Created text of a header saved now: "mmmm dd, yyyy - hh:mm AM/PM" in English.
QString CreatedStamp(const QDateTime& now);
