// Results Settings: what the dialog shows is what it gives back, a server without a name is not
// accepted, a service name stands for the other fields, and Test Connection asks about the server
// as the fields name it now.
#include "Fakes.h"
#include "FindControl.h"
#include "ResultsSettingsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// Registering ResultsSettings as a metatype lets QTest keep it in a data column and hand it back
// through QFETCH.
Q_DECLARE_METATYPE(ResultsSettings)

namespace {} // namespace

class tst_ResultsSettingsDialog : public QObject {
    Q_OBJECT

    ScriptedMessages messages;
    // Every server the dialog's Test Connection callback was asked about, in call order; init
    // empties it before each test.
    QList<ResultsServer> tried;
    // The callback's answer: a failure to report, or empty, after which the test expects an
    // information message instead.
    std::optional<ResultsFailure> tryAnswer;

    // Each dialog gets a fixed results-file path, a callback that records the server it is given
    // and returns tryAnswer, the scripted message fake and no parent.
    std::unique_ptr<ResultsSettingsDialog> Open(const ResultsSettings& settings) {
        return std::make_unique<ResultsSettingsDialog>(
            settings, "/home/ann/results.sqlite",
            [this](const ResultsServer& server) {
                tried.append(server);
                return tryAnswer;
            },
            messages, nullptr);
    }

private slots:
    // QTest calls init before every test function, so no server, answer or shown message carries
    // over from the one before.
    void init() {
        messages.shown.clear();
        tried.clear();
        tryAnswer.reset();
    }

    void theSettingsComeBackAsShown_data() {
        QTest::addColumn<ResultsSettings>("settings");
        ResultsSettings local;
        local.lastTakerName = "Ann";
        ResultsSettings byHost;
        byHost.askTakerName = true;
        byHost.server = {true, {}, "db.school.lan", 6543, "quizresults", "quizroom"};
        ResultsSettings byService;
        // The host, port and names are set beside the service to show that they come back
        // unchanged although their fields are disabled.
        byService.server = {true, "classroom", "kept.host", 5432, "kept", "kept"};
        QTest::addRow("this computer") << local;
        QTest::addRow("host and database") << byHost;
        QTest::addRow("service name") << byService;
    }
    void theSettingsComeBackAsShown() {
        QFETCH(ResultsSettings, settings);
        auto dialog = Open(settings);
        QCOMPARE(dialog->Settings(), settings);
        // A service name says where the server is: the other fields wait, their texts kept.
        QCOMPARE(Find<QLineEdit>(*dialog, "txtHost")->isEnabled(), settings.server.service.isEmpty());
    }

    // The server group is switched on with a host alone: accept must leave the dialog Rejected and
    // explain why in exactly one message.
    void aServerWithoutANameIsNotAccepted() {
        auto dialog = Open({});
        Find<QGroupBox>(*dialog, "grpServer")->setChecked(true);
        Find<QLineEdit>(*dialog, "txtHost")->setText("db.school.lan");
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(messages.shown.size(), 1);

        // The spaces around the service name are trimmed, so "  classroom " is stored as
        // "classroom".
        Find<QLineEdit>(*dialog, "txtService")->setText("  classroom ");
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->Settings().server.service, QStringLiteral("classroom"));
    }

    void testConnectionAsksAboutTheFieldsAsTheyStand() {
        auto dialog = Open({});
        Find<QGroupBox>(*dialog, "grpServer")->setChecked(true);
        Find<QLineEdit>(*dialog, "txtHost")->setText("db.school.lan");
        Find<QSpinBox>(*dialog, "spnPort")->setValue(6000);
        Find<QLineEdit>(*dialog, "txtDatabase")->setText("quizresults");
        // This failure's message must reach the user word for word, and the server handed over
        // must carry port 6000 as typed, not a saved value.
        tryAnswer = ResultsFailure{ResultsFailure::Kind::Unreachable, "The results server does not answer."};
        Find<QPushButton>(*dialog, "cmdTestConnection")->click();
        QCOMPARE(tried.size(), 1);
        QCOMPARE(tried[0].host, QStringLiteral("db.school.lan"));
        QCOMPARE(tried[0].port, 6000);
        QCOMPARE(messages.shown.last().text, QStringLiteral("The results server does not answer."));

        tryAnswer.reset();
        Find<QPushButton>(*dialog, "cmdTestConnection")->click();
        QCOMPARE(messages.shown.last().icon, MsgIcon::Information);
    }
};

QTEST_MAIN(tst_ResultsSettingsDialog)
#include "tst_ResultsSettingsDialog.moc"
