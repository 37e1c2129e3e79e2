// The statistics report is written beside the program and nowhere else: a report name that is a
// link out of the program's folder or a FIFO is refused and told as a failure, never as saved,
// and a new report is readable by its owner alone.
#include "FakeProgram.h"
#include "frmResult.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

constexpr char ReportName[] = "STATS_REPORT_03.14.2026_09.26.txt"; // at the fake clock's minute
const QByteArray OutsideBytes = "someone else's file\n";

// frmResult needs a ResultActions to call; this test only saves the report, so each action does
// nothing.
class NoActions : public ResultActions {
public:
    void StartOver() override {}
    void BackToMainMenu() override {}
    void ResultClosed() override {}
};

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// lstat looks at the name itself without following a link, so a link is seen as a link even when
// its target is missing; stat would report the target.
bool IsLink(const QString& path) {
    struct stat status {};
    return ::lstat(Encoded(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool IsFifo(const QString& path) {
    struct stat status {};
    return ::lstat(Encoded(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

class tst_StatsReportWrite : public QObject {
    Q_OBJECT
private slots:
    void writesOnlyInTheProgramFolder_data() {
        QTest::addColumn<QString>("atName"); // "nothing", "dangling link", "link to a file", "fifo"
        QTest::addColumn<bool>("saved");
        QTest::addRow("nothing") << "nothing" << true;
        QTest::addRow("dangling link out of the folder") << "dangling link" << false;
        QTest::addRow("link to a file outside") << "link to a file" << false;
        QTest::addRow("FIFO") << "fifo" << false;
    }
    void writesOnlyInTheProgramFolder() {
        QFETCH(QString, atName);
        QFETCH(bool, saved);
        QTemporaryDir programFolder;
        QTemporaryDir outside;
        const QString report = programFolder.filePath(ReportName);
        const QString outsideFile = outside.filePath("victim.txt");
        // The link points at a file that does not exist, so a write that followed it would create
        // a file in the outside folder.
        if (atName == "dangling link") {
            QVERIFY(QFile::link(outsideFile, report));
        } else if (atName == "link to a file") {
            QFile file(outsideFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(OutsideBytes), OutsideBytes.size());
            file.close();
            QVERIFY(QFile::link(outsideFile, report));
        } else if (atName == "fifo") {
            QCOMPARE(::mkfifo(Encoded(report).constData(), 0600), 0);
        }
        // Only a name that already leads to something (a link to an existing file, or the FIFO)
        // makes the program ask about replacing it; the queued Yes lets it go on, so any refusal
        // comes from the write and not from the answer.
        const bool asksToReplace = atName == "link to a file" || atName == "fifo";
        FakeProgram fixture(programFolder.path());
        if (asksToReplace)
            fixture.messages.answers.enqueue(MsgResult::Yes);
        NoActions actions;
        frmResult window(fixture.program, actions, nullptr);
        window.ShowResult(ResultInputs{});

        QTest::mouseClick(window.findChild<QPushButton*>("cmdSaveText"), Qt::LeftButton);

        // A copy is taken so that takeFirst does not change the fixture's own record.
        QList<MessageRequest> shown = fixture.messages.shown;
        if (asksToReplace)
            QCOMPARE(shown.takeFirst().text, "File already exists. Replace?");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, saved ? MsgIcon::Information : MsgIcon::Critical);
        // A failure message contains "(ESR)", and a report that was saved gives no such text.
        QCOMPARE(shown[0].text.contains("(ESR)"), !saved);
        if (atName == "fifo")
            QVERIFY(shown[0].text.endsWith("(ESR)\r\nNot a regular file"));
        if (atName == "link to a file") {
            QFile file(outsideFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), OutsideBytes);
        } else {
            QVERIFY(!QFile::exists(outsideFile));
        }
        // Neither the link nor the FIFO is replaced, so the name still refers to the same kind of
        // object as before the save.
        QCOMPARE(IsLink(report), atName.contains("link"));
        QCOMPARE(IsFifo(report), atName == "fifo");
        // Qt's User flags describe the access of the user running the test, who here owns the new
        // file, so they match the owner flags and give mode 0600.
        if (saved)
            QCOMPARE(QFile::permissions(report),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
};

// QTEST_MAIN creates the QApplication that the result window needs.
QTEST_MAIN(tst_StatsReportWrite)
#include "tst_StatsReportWrite.moc"
