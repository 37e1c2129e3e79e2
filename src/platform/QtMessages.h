#pragma once
// Messages shown with Qt's message box, input dialog, colour dialog and folder chooser.

#include "Messages.h"

#include <QHash>

class SettingsStore;

class QtMessages : public Messages {
public:
    // Keeps the file dialogs' last folder and filters in the store, so that they last from one
    // run to the next; without a store they last while the program runs.
    void RememberChoicesIn(SettingsStore& store, const QString& application);

    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& initial,
                                    QWidget* owner) override;
    std::optional<quint32> ChooseColor(quint32 initial, QWidget* owner) override;
    std::optional<QString> BrowseFolder(const QString& title, const QString& start, QWidget* owner) override;
    std::optional<FileChoice> ChooseFile(FileDialogKind kind, const QString& title,
                                         const QStringList& filters, QWidget* owner) override;
    int ShowModal(QDialog& dialog) override;

protected:
    MsgResult Present(const MessageRequest& request) override;

private:
    // File dialogs start where the user last chose a file, or else in the documents folder, and
    // each dialog (by its title) offers the filter chosen there last time.
    QString m_lastFolder;
    QHash<QString, QString> m_lastFilter;
    SettingsStore* m_store = nullptr;
    QString m_application;
};
