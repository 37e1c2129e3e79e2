/*
 * Implements Messages with Qt's standard dialogs. Present converts the request's enums to
 * QMessageBox values and converts the pressed button back. The input, colour and folder dialogs
 * turn a cancel into an empty optional. ChooseFile keeps the last folder and, for each dialog
 * title, the last filter in members. Once RememberChoicesIn has supplied a settings store, it
 * loads the stored values and ChooseFile also writes each choice there.
 */
#include "QtMessages.h"

#include "SettingsStore.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {
QWidget* OwnerOrActive(QWidget* owner) {
    // Without an owner the active window is used; that is null when no window is active.
    return owner ? owner : QApplication::activeWindow();
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    // None falls through to no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OK:
        break;
    }
    // OK falls through to the single Ok button.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQt(MsgResult button) {
    switch (button) {
    case MsgResult::OK:
        return QMessageBox::Ok;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    case MsgResult::None:
        break;
    }
    return QMessageBox::NoButton;
}

// Takes an int because exec() returns the pressed standard button as one; any value not listed
// gives None.
MsgResult FromQt(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgResult::OK;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        return MsgResult::None;
    }
}

void LabelButtons(QMessageBox& box, MsgButtons buttons, const QStringList& captions) {
    // The order lists the same buttons that ToQt(MsgButtons) adds, so box.button() finds each one;
    // captions match them by position, and extra captions are ignored.
    QList<QMessageBox::StandardButton> order;
    switch (buttons) {
    case MsgButtons::OK:
        order = {QMessageBox::Ok};
        break;
    case MsgButtons::OKCancel:
        order = {QMessageBox::Ok, QMessageBox::Cancel};
        break;
    case MsgButtons::YesNo:
        order = {QMessageBox::Yes, QMessageBox::No};
        break;
    case MsgButtons::YesNoCancel:
        order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        break;
    }
    for (qsizetype i = 0; i < qMin(order.size(), captions.size()); ++i)
        if (!captions[i].isEmpty())
            box.button(order[i])->setText(captions[i]);
}

const QString FileDialogsSection = QStringLiteral("FileDialogs");
const QString LastFolderKey = QStringLiteral("LastFolder");

// A dialog's title as a settings key: letters and digits only.
QString FilterKey(const QString& title) {
    // Titles that differ only in other characters share one key: "Save as..." gives
    // "FilterSaveas".
    QString key = QStringLiteral("Filter");
    for (const QChar c : title)
        if (c.isLetterOrNumber())
            key += c;
    return key;
}

// Colours travel as 0x00BBGGRR, red in the low byte.
QColor ToQColor(quint32 value) {
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the top byte is ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

quint32 FromQColor(const QColor& colour) {
    // The inverse of ToQColor, leaving the top byte zero.
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}
} // namespace

MsgResult QtMessages::Present(const MessageRequest& request) {
    // Message texts join their lines with CR LF, as the program always wrote them; Qt breaks at LF.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(ToQt(request.icon), request.title, text, ToQt(request.buttons),
                    OwnerOrActive(request.owner));
    if (request.defaultButton != MsgResult::None)
        box.setDefaultButton(ToQt(request.defaultButton));
    if (!request.details.isEmpty())
        box.setDetailedText(request.details);
    // Runs after the box has its buttons, because LabelButtons looks them up.
    LabelButtons(box, request.buttons, request.buttonTexts);
    // exec() blocks until the box closes.
    return FromQt(box.exec());
}

std::optional<QString> QtMessages::InputBox(const QString& prompt, const QString& title,
                                            const QString& initial, QWidget* owner) {
    // accepted tells a cancel apart from confirming an empty text.
    bool accepted = false;
    QString text =
        QInputDialog::getText(OwnerOrActive(owner), title, prompt, QLineEdit::Normal, initial, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<quint32> QtMessages::ChooseColor(quint32 initial, QWidget* owner) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), OwnerOrActive(owner));
    // getColor returns an invalid colour when the user cancels.
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

std::optional<QString> QtMessages::BrowseFolder(const QString& title, const QString& start, QWidget* owner) {
    QString folder = QFileDialog::getExistingDirectory(OwnerOrActive(owner), title, start);
    // An empty path is taken as a cancel.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void QtMessages::RememberChoicesIn(SettingsStore& store, const QString& application) {
    // The store is kept by address, so it must outlive this object.
    m_store = &store;
    m_application = application;
    // Reads the stored last folder, then takes every other key of the section as a filter keyed by
    // FilterKey(title), which is how ChooseFile saves them.
    m_lastFolder = store.Get(application, FileDialogsSection, LastFolderKey);
    for (const auto& [key, value] : store.GetAll(application, FileDialogsSection))
        if (key != LastFolderKey)
            m_lastFilter.insert(key, value);
}

std::optional<FileChoice> QtMessages::ChooseFile(FileDialogKind kind, const QString& title,
                                                 const QStringList& filters, QWidget* owner) {
    // A remembered folder that no longer exists falls back to the documents folder.
    const QString start = QFileInfo(m_lastFolder).isDir() ? m_lastFolder : DocumentsFolder();
    QString filter = m_lastFilter.value(FilterKey(title));
    // A remembered filter that is no longer offered is dropped, so the dialog picks its own.
    if (!filters.contains(filter))
        filter.clear();
    // Qt separates filters with ";;": {"Text (*.txt)", "All (*)"} becomes "Text (*.txt);;All (*)".
    const QString joined = filters.join(";;");
    // Both dialogs write the filter the user ended with back into filter.
    const QString path =
        kind == FileDialogKind::Open
            ? QFileDialog::getOpenFileName(OwnerOrActive(owner), title, start, joined, &filter)
            : QFileDialog::getSaveFileName(OwnerOrActive(owner), title, start, joined, &filter);
    if (path.isEmpty())
        return std::nullopt;
    // The folder of the chosen file is where the next dialog starts, even when the file does not
    // exist yet because it is being saved.
    m_lastFolder = QFileInfo(path).absolutePath();
    m_lastFilter.insert(FilterKey(title), filter);
    if (m_store) {
        // Each choice is written at once, not when the program ends.
        m_store->Save(m_application, FileDialogsSection, LastFolderKey, m_lastFolder);
        m_store->Save(m_application, FileDialogsSection, FilterKey(title), filter);
    }
    return FileChoice{path, filter};
}

int QtMessages::ShowModal(QDialog& dialog) {
    return dialog.exec();
}
