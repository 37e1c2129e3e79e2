/*
 * Builds the Results Settings dialog from a settings value and turns its widgets back into one.
 * The constructor fills a checkbox, a note naming the results file, and a checkable server group
 * whose fields mirror ResultsServer. Settings reads the widgets back, trimming text, on top of the
 * settings it was given. The service field decides which other fields are enabled. Test Connection
 * hands the current server fields to the supplied try function and shows its answer. accept will
 * not close while an enabled server names neither a database nor a service.
 */
#include "ResultsSettingsDialog.h"

#include "Messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr char Title[] = "Results Settings";

// The object name lets the field be found by name, for example with findChild.
QLineEdit* Field(const QString& name, const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    return field;
}
} // namespace

ResultsSettingsDialog::ResultsSettingsDialog(const ResultsSettings& settings, const QString& resultsFile,
                                             ServerTry tryServer, Messages& messages, QWidget* parent)
    : QDialog(parent), m_original(settings), m_tryServer(std::move(tryServer)), m_messages(messages) {
    setObjectName("ResultsSettingsDialog");
    setWindowTitle(Title);
    auto* layout = new QVBoxLayout(this);

    m_askName = new QCheckBox("Ask for the taker's &name", this);
    m_askName->setObjectName("chkAskTakerName");
    m_askName->setChecked(settings.askTakerName);
    m_askName->setToolTip("Before a quiz starts, ask who takes it. Otherwise the computer account's name "
                          "is used.");
    layout->addWidget(m_askName);

    auto* fileNote = new QLabel(
        QStringLiteral("Results are kept on this computer in\n%1").arg(QDir::toNativeSeparators(resultsFile)),
        this);
    fileNote->setObjectName("lblResultsFile");
    fileNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fileNote);

    const ResultsServer& server = settings.server;
    m_server = new QGroupBox("Keep the results on a shared &server (PostgreSQL)", this);
    m_server->setObjectName("grpServer");
    // An unchecked checkable group box disables its children, so the server fields are greyed out
    // while no server is used.
    m_server->setCheckable(true);
    m_server->setChecked(server.enabled);
    auto* form = new QFormLayout(m_server);
    m_service = Field("txtService", server.service, m_server);
    m_service->setPlaceholderText("a name from the service file, or empty");
    m_host = Field("txtHost", server.host, m_server);
    m_port = new QSpinBox(m_server);
    m_port->setObjectName("spnPort");
    // The range matches the one LoadResultsSettings accepts, so a loaded port always fits.
    m_port->setRange(1, 65535);
    m_port->setValue(server.port);
    m_database = Field("txtDatabase", server.database, m_server);
    m_user = Field("txtUser", server.user, m_server);
    form->addRow("Ser&vice name:", m_service);
    form->addRow("&Host:", m_host);
    form->addRow("&Port:", m_port);
    form->addRow("&Database:", m_database);
    form->addRow("&User:", m_user);
    auto* passwordNote =
        new QLabel("The password is never kept here. Put it in your password file (~/.pgpass) or in the "
                   "service file (~/.pg_service.conf).\nAn attempt the server cannot take is kept on this "
                   "computer and sent when the server is back.",
                   m_server);
    passwordNote->setWordWrap(true);
    form->addRow(passwordNote);
    auto* test = new QPushButton("&Test Connection", m_server);
    test->setObjectName("cmdTestConnection");
    form->addRow(test);
    layout->addWidget(m_server);
    connect(test, &QPushButton::clicked, this, [this] { TestConnection(); });
    connect(m_service, &QLineEdit::textChanged, this, [this] { FollowServiceField(); });
    // Called once here so the fields start enabled or not according to the loaded service name,
    // not only after the first edit.
    FollowServiceField();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ResultsSettings ResultsSettingsDialog::Settings() const {
    // Starting from the original keeps lastTakerName, which has no widget.
    ResultsSettings settings = m_original;
    settings.askTakerName = m_askName->isChecked();
    ResultsServer& server = settings.server;
    server.enabled = m_server->isChecked();
    // Text is trimmed, so a service field of only spaces counts as empty, the same test
    // FollowServiceField makes.
    server.service = m_service->text().trimmed();
    server.host = m_host->text().trimmed();
    server.port = m_port->value();
    server.database = m_database->text().trimmed();
    server.user = m_user->text().trimmed();
    return settings;
}

void ResultsSettingsDialog::FollowServiceField() {
    // A service name says everything about the server; the other fields do not count then.
    const bool byService = !m_service->text().trimmed().isEmpty();
    // The port is a spin box, not a line edit; all four are cast to QWidget so one initializer
    // list can hold them.
    for (QWidget* field : {static_cast<QWidget*>(m_host), static_cast<QWidget*>(m_port),
                           static_cast<QWidget*>(m_database), static_cast<QWidget*>(m_user)})
        field->setEnabled(!byService);
}

void ResultsSettingsDialog::TestConnection() {
    // Tests the fields as they stand, unsaved edits included, whether or not the server group is
    // checked.
    const ResultsServer server = Settings().server;
    const std::optional<ResultsFailure> failure = m_tryServer(server);
    if (failure)
        m_messages.ShowMessage(failure->message, MsgIcon::Exclamation, MsgButtons::OK, Title, this);
    else
        m_messages.ShowMessage("The server answered and holds the results' tables.", MsgIcon::Information,
                               MsgButtons::OK, Title, this);
}

void ResultsSettingsDialog::accept() {
    const ResultsServer server = Settings().server;
    // An empty host is libpq's own default: the server on this computer.
    if (server.enabled && server.service.isEmpty() && server.database.isEmpty()) {
        m_messages.ShowMessage("Name the server's database, or a service name.", MsgIcon::Exclamation,
                               MsgButtons::OK, Title, this);
        // This field is enabled here, since the check fires only when there is no service name.
        m_database->setFocus();
        return;
    }
    QDialog::accept();
}
