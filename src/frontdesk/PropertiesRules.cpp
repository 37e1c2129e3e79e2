/*
 * Works out the Properties window's captions and checks from plain values: the placeholder for an
 * emptied title or author, the reviews, size and folder figures of the General tab, and the order
 * of the new-password checks.
 */
#include "PropertiesRules.h"

#include "Helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {
constexpr int ShortestPassword = 4;
} // namespace

QString NotSpecifiedMark() {
    // Because of the no-break space, a title typed as the plain words "<not specified>" is not
    // taken for the mark.
    return QStringLiteral("<not specified>") + QChar(0xA0);
}

QString EditableCaption(const QString& caption) {
    QString text = caption;
    text.remove(NotSpecifiedMark());
    return TrimBlanks(text);
}

QString ConfirmedCaption(const QString& typed) {
    const QString text = TrimBlanks(typed);
    return text.isEmpty() ? NotSpecifiedMark() : text;
}

ReviewFigures CountReviews(const QList<QuizItem>& items) {
    ReviewFigures figures;
    for (const QuizItem& item : items) {
        if (item.ReviewsText.isEmpty())
            continue;
        ++figures.items;
        // Pieces are the separators plus one: "a<separator>b<separator>c" adds 3 pages.
        figures.pages += int(item.ReviewsText.count(QStringLiteral("<separator>"))) + 1;
    }
    return figures;
}

QString ReviewsCaption(const ReviewFigures& figures) {
    return QStringLiteral("%1 (%2 pages)").arg(figures.items).arg(figures.pages);
}

QString SizeCaption(qint64 bytes) {
    // Rounded, not truncated: 1536 bytes give 2 kb, 511 give 0.
    const qint64 kilobytes = std::llround(double(bytes) / 1024);
    // A fixed US English locale gives comma grouping on every system.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(kilobytes) + QStringLiteral(" kb");
}

QString FolderCaption(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    // A root folder already ends with "/", so it gets no second one.
    if (!folder.endsWith('/'))
        folder += '/';
    return QDir::toNativeSeparators(folder);
}

NewPasswordCheck CheckNewPassword(const QString& currentPassword, const QString& oldPassword,
                                  const QString& newPassword, const QString& confirmedPassword) {
    // With no current password, whatever is in the old-password box passes.
    if (!currentPassword.isEmpty() && oldPassword != currentPassword)
        return NewPasswordCheck::WrongOldPassword;
    if (confirmedPassword != newPassword)
        return newPassword.isEmpty() || confirmedPassword.isEmpty() ? NewPasswordCheck::Blank
                                                                    : NewPasswordCheck::Mismatch;
    return newPassword.size() >= ShortestPassword ? NewPasswordCheck::Accepted : NewPasswordCheck::TooShort;
}
