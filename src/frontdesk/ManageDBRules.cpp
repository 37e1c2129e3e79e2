/*
 * Translates between the title and author stored in a quiz file and the captions the manager's
 * labels show, decides which files are foreign and which checks come before opening or editing,
 * and checks Save As names. SaveDocumentAs and OpenDocument build a separate database and hand it
 * to the QuizDocument through Adopt only after the write or read succeeded.
 */
#include "ManageDBRules.h"

#include "DatabaseCommands.h"
#include "DatabaseFolder.h"
#include "Helpers.h"
#include "QuizDocument.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

QString ShownHeaderField(const FixedText& field) {
    const QString text = field.Trimmed();
    // A stored "-" becomes the "<not specified>" caption; any other trimmed text, blank included,
    // shows as it is.
    return text == StoredUnspecified ? QString(NotSpecified) : text;
}

QString SaveAsCaption(const FixedText& field) {
    const QString shown = ShownHeaderField(field);
    // Unlike ShownHeaderField, a blank field also shows the placeholder, so Save As never starts
    // with an empty label.
    return shown.isEmpty() ? QString(NotSpecified) : shown;
}

QString StoredHeaderField(const QString& caption) {
    return caption == NotSpecified ? QString(StoredUnspecified) : caption;
}

QString EditableHeaderCaption(const QString& caption) {
    // The placeholder opens as an empty box; only a real caption is trimmed.
    return caption == NotSpecified ? QString() : caption.trimmed();
}

QString ConfirmedHeaderCaption(const QString& typed) {
    const QString text = typed.trimmed();
    return text.isEmpty() ? QString(NotSpecified) : text;
}

bool FileIsForeign(const QuizHeader& selected, const QuizHeader& open) {
    const QString author = selected.Author.Trimmed();
    // A blank or "-" author never counts as shared, so two such files are told apart by their
    // passwords alone.
    const bool sameAuthor =
        !author.isEmpty() && author != StoredUnspecified && author == open.Author.Trimmed();
    // With different authors, passwords "abc" and "abc" make the file not foreign; "abc" and ""
    // make it foreign.
    return !sameAuthor && selected.Password.Trimmed() != open.Password.Trimmed();
}

QString NameBoxText(const QString& entry) {
    QString name = entry.trimmed();
    // Chopping four characters drops exactly the ".mcv" suffix, whatever its letter case.
    if (name.endsWith(".mcv", Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

SaveNameCheck CheckSaveName(const QString& typedName) {
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return SaveNameCheck::Empty;
    const bool control =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // The ".." test refuses it anywhere, even inside a name such as "a..b".
    if (control || name.startsWith('.') || name.contains('/') || name.contains('\\') || name.contains(".."))
        return SaveNameCheck::NotAFileName;
    return SaveNameCheck::Ok;
}

QString CreatedStamp(const QDateTime& now) {
    // The C locale keeps the month name and AM/PM in English whatever the system language.
    return QLocale::c().toString(now, "MMMM dd, yyyy - hh:mm AP");
}

SaveAsTarget ChooseSaveAsTarget(const QString& typedName, const QStringList& listedFiles) {
    SaveAsTarget target;
    target.check = CheckSaveName(typedName);
    if (target.check != SaveNameCheck::Ok)
        return target;
    target.fileName = DatabaseFileName(typedName);
    // On a match in any letter case the listed spelling replaces the typed one, so typing "quiz"
    // over a listed "Quiz.mcv" writes "Quiz.mcv".
    target.listedRow = FindListEntry(listedFiles, target.fileName, Qt::CaseInsensitive);
    if (target.listedRow >= 0)
        target.fileName = listedFiles[target.listedRow];
    return target;
}

bool SaveDocumentAs(QuizDocument& document, const QString& path, const SaveAsHeader& header,
                    Messages& messages) {
    QuizDatabase saved = document.Database();
    saved.Header.Title = StoredHeaderField(header.titleCaption);
    saved.Header.Author = StoredHeaderField(header.authorCaption);
    // The Created stamp is rewritten at every Save As, from the time the caller passes.
    saved.Header.Created = CreatedStamp(header.now);
    saved.Path = path;
    if (!SaveDatabase(saved, messages))
        return false;
    document.Adopt(std::move(saved));
    return true;
}

namespace {
bool AsksForPassword(const QuizHeader& selected, const QuizHeader& open) {
    // Only a foreign file that has a password asks for it; a file without one, or by the open
    // database's author, does not.
    return selected.HasPassword() && FileIsForeign(selected, open);
}
} // namespace

QList<ManagerCheck> OpenChecks(const QuizHeader& selected, const QuizHeader& open, bool unsavedChanges) {
    QList<ManagerCheck> checks{ManagerCheck::Lockout};
    if (AsksForPassword(selected, open))
        checks.append(ManagerCheck::Password);
    if (unsavedChanges)
        checks.append(ManagerCheck::UnsavedChanges);
    return checks;
}

QList<ManagerCheck> HeaderEditChecks(const QuizHeader& selected, const QuizHeader& open) {
    if (!AsksForPassword(selected, open))
        return {};
    return {ManagerCheck::Lockout, ManagerCheck::Password};
}

bool OpenDocument(QuizDocument& document, const QString& path, Messages& messages) {
    QuizDatabase loaded;
    loaded.Path = path;
    if (!LoadDatabase(loaded, messages))
        return false;
    document.Adopt(std::move(loaded));
    return true;
}
