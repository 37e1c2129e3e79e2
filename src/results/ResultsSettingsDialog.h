#pragma once
// "Results Settings": whether the quiz asks for the taker's name, and where the results are kept:
// the results file on this computer, or a class's shared PostgreSQL server. The password of the
// server is never asked for here; the dialog says where libpq finds it.

#include "ResultsSettings.h"
#include "ResultsStore.h"

#include <QDialog>
#include <functional>

class Messages;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

class ResultsSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Tries to reach a server as the settings name it: nothing when it answered.
    using ServerTry = std::function<std::optional<ResultsFailure>(const ResultsServer&)>;

    ResultsSettingsDialog(const ResultsSettings& settings, const QString& resultsFile, ServerTry tryServer,
                          Messages& messages, QWidget* parent);

    // The settings as the dialog shows them; the last taker's name is kept as it came.
    ResultsSettings Settings() const;

    void accept() override;

private:
    void TestConnection();
    void FollowServiceField();

    ResultsSettings m_original;
    ServerTry m_tryServer;
    Messages& m_messages;
    QCheckBox* m_askName = nullptr;
    QGroupBox* m_server = nullptr;
    QLineEdit* m_service = nullptr;
    QLineEdit* m_host = nullptr;
    QSpinBox* m_port = nullptr;
    QLineEdit* m_database = nullptr;
    QLineEdit* m_user = nullptr;
};
