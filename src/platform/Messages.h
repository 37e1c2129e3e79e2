#pragma once
// The program's seam to message boxes, input boxes and the system's dialogs.
// Every message a user reads goes through here, so tests read the same texts.
// This header is Qt Core only; windows are named by forward declaration.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QDialog;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgResult { None, OK, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    QString title;
    // The button that Enter presses; None leaves the toolkit's choice.
    MsgResult defaultButton = MsgResult::None;
    QWidget* owner = nullptr;
    // Shown on demand below the text (a long list that would not fit the box).
    QString details;
    // Captions for the buttons in their order (OK, Cancel / Yes, No, Cancel); an empty or missing
    // caption keeps the standard one.
    QStringList buttonTexts;
};

enum class FileDialogKind { Open, Save };

struct FileChoice {
    QString path;
    QString filter; // one of the filters offered
};

class Messages {
public:
    virtual ~Messages() = default;

    // Shows a modal box and returns the button pressed (None when the box could not be shown).
    // An empty title becomes the program title.
    MsgResult ShowMessage(const QString& text, MsgIcon icon = MsgIcon::None,
                          MsgButtons buttons = MsgButtons::OK, const QString& title = {},
                          QWidget* owner = nullptr, MsgResult defaultButton = MsgResult::None);
    // The same for a request that needs more than the arguments above (details, own captions).
    MsgResult Ask(MessageRequest request);

    // The text typed, or nothing when the user cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& initial, QWidget* owner = nullptr) = 0;
    // A colour as 0x00BBGGRR, or nothing when the user cancelled.
    virtual std::optional<quint32> ChooseColor(quint32 initial, QWidget* owner = nullptr) = 0;
    // A folder path, or nothing when the user cancelled.
    virtual std::optional<QString> BrowseFolder(const QString& title, const QString& start,
                                                QWidget* owner = nullptr) = 0;
    // A file to read (Open) or to write (Save) with the filter the user chose, or nothing when
    // the user cancelled. Save asks before replacing an existing file.
    virtual std::optional<FileChoice> ChooseFile(FileDialogKind kind, const QString& title,
                                                 const QStringList& filters, QWidget* owner = nullptr) = 0;
    // Runs a modal window and returns its result code.
    virtual int ShowModal(QDialog& dialog) = 0;

protected:
    virtual MsgResult Present(const MessageRequest& request) = 0;
};
