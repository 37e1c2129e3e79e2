#pragma once
// The database manager's rules, apart from its window: how a header's title and author are shown,
// edited and stored, which files belong to another author, the name box, what Save As writes and
// where, and the checks before Open loads a file.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class FixedText;
class Messages;
class QuizDocument;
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

// What the inline editor of a title or author label starts with: the caption trimmed, nothing
// for NotSpecified.
QString EditableHeaderCaption(const QString& caption);
// The label caption after an edit is confirmed: the typed text trimmed, NotSpecified when nothing
// is left.
QString ConfirmedHeaderCaption(const QString& typed);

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

// Where Save As writes, from the typed name and the files the manager lists.
struct SaveAsTarget {
    SaveNameCheck check = SaveNameCheck::Empty; // anything but Ok: nothing is written
    // The typed name with ".mcv"; where a listed file has that name in any letter case, that
    // file's own name, so that the file replaced is the one listed.
    QString fileName;
    int listedRow = -1; // the listed file of that name, replaced only when the user agrees; -1: none
    bool operator==(const SaveAsTarget&) const = default;
};
SaveAsTarget ChooseSaveAsTarget(const QString& typedName, const QStringList& listedFiles);

// What Save As writes besides the items: the captions of the title and author labels, and the
// time of the save for the Created stamp.
struct SaveAsHeader {
    QString titleCaption;
    QString authorCaption;
    QDateTime now;
};
// Writes the open database to `path` with that header (NotSpecified stored as "-"). Written from a
// copy: only a database that reached the disk becomes the open one, without unsaved changes; a
// failed save, after its message, leaves the document as it was, its Path and header included.
bool SaveDocumentAs(QuizDocument& document, const QString& path, const SaveAsHeader& header,
                    Messages& messages);

// The checks before the manager goes on, each run by the window, which stops at the first that
// fails: the administrator lock-out, the password of another author's protected file (FileIsForeign),
// and the question whether to save unsaved changes first.
enum class ManagerCheck { Lockout, Password, UnsavedChanges };
// Before Open loads the selected file: the lock-out at every open, then the password where the
// file asks for one, then the question where there are unsaved changes. The password comes before
// the question, so that a refused password saves nothing.
QList<ManagerCheck> OpenChecks(const QuizHeader& selected, const QuizHeader& open, bool unsavedChanges);
// Before the title or author label is edited over the selected file: the lock-out and the
// password where the file asks for one, nothing otherwise.
QList<ManagerCheck> HeaderEditChecks(const QuizHeader& selected, const QuizHeader& open);

// Reads the file at `path` and only then makes it the open database, without unsaved changes; a
// failed load, after its message, leaves the document as it was.
bool OpenDocument(QuizDocument& document, const QString& path, Messages& messages);
