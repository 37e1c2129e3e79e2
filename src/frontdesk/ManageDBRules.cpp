#include "ManageDBRules.h"

#include "QuizDatabase.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

QString ShownHeaderField(const FixedText& field) {
    const QString text = field.Trimmed();
    return text == StoredUnspecified ? QString(NotSpecified) : text;
}

QString SaveAsCaption(const FixedText& field) {
    const QString shown = ShownHeaderField(field);
    return shown.isEmpty() ? QString(NotSpecified) : shown;
}

QString StoredHeaderField(const QString& caption) {
    return caption == NotSpecified ? QString(StoredUnspecified) : caption;
}

bool FileIsForeign(const QuizHeader& selected, const QuizHeader& open) {
    const QString author = selected.Author.Trimmed();
    const bool sameAuthor =
        !author.isEmpty() && author != StoredUnspecified && author == open.Author.Trimmed();
    return !sameAuthor && selected.Password.Trimmed() != open.Password.Trimmed();
}

QString NameBoxText(const QString& entry) {
    QString name = entry.trimmed();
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
    if (control || name.startsWith('.') || name.contains('/') || name.contains('\\') || name.contains(".."))
        return SaveNameCheck::NotAFileName;
    return SaveNameCheck::Ok;
}

QString CreatedStamp(const QDateTime& now) {
    return QLocale::c().toString(now, "MMMM dd, yyyy - hh:mm AP");
}
