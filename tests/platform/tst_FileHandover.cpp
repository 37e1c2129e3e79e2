// The socket over which a second copy hands a file to the running one: a path handed over
// arrives whole; what is not one short message of an absolute path is dropped, and a sender that
// stalls is cut off; a sender finds out in time when nobody takes its file.
#include "FileHandover.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <future>

namespace {

QByteArray Length(quint32 length) {
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

} // namespace

class tst_FileHandover : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString SocketPath() const { return m_folder.filePath("copy.socket"); }

private slots:
    void handedPathArrives_data() {
        QTest::addColumn<QString>("path");
        QTest::addRow("plain") << "/home/ann/quiz.mcv";
        QTest::addRow("blanks, a line break and non-ASCII") << "/home/ann/Übung 1\n(neu).mcv";
        QTest::addRow("longest") << "/" + QString(MaximumHandedPathBytes - 1, 'a');
    }
    void handedPathArrives() {
        QFETCH(QString, path);
        FileHandoverServer server;
        QSignalSpy handed(&server, &FileHandoverServer::fileHanded);
        QVERIFY(server.Listen(SocketPath()));
        // The sender waits for the answer, which the server gives from this thread's event loop.
        auto sent = std::async(std::launch::async, [&] { return HandOverFile(SocketPath(), path); });
        QTRY_VERIFY(sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(sent.get());
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().first().toString(), path);
    }

    // Messages no copy of the program sends: each connection is closed without a file handed.
    void otherMessagesAreDropped_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addRow("relative path") << Length(8) + "quiz.mcv";
        QTest::addRow("empty path") << Length(0);
        QTest::addRow("longer than a path")
            << Length(MaximumHandedPathBytes + 1) + '/' + QByteArray(MaximumHandedPathBytes, 'a');
        QTest::addRow("stalls in the length") << QByteArray(2, '\0');
        QTest::addRow("stalls in the path") << Length(20) + "/home";
    }
    void otherMessagesAreDropped() {
        QFETCH(QByteArray, message);
        FileHandoverServer server;
        QSignalSpy handed(&server, &FileHandoverServer::fileHanded);
        QVERIFY(server.Listen(SocketPath()));
        QLocalSocket sender;
        sender.connectToServer(SocketPath());
        QVERIFY(sender.waitForConnected(1000));
        sender.write(message);
        sender.flush();
        QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QLocalSocket::UnconnectedState, HandoverTimeoutMs + 2000);
        QCOMPARE(handed.size(), 0);
        // The server goes on taking files.
        auto sent = std::async(std::launch::async, [&] { return HandOverFile(SocketPath(), "/a.mcv"); });
        QTRY_VERIFY(sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(sent.get());
        QCOMPARE(handed.size(), 1);
    }

    // Nobody listens, or a listener never answers: the sender gives up at its time.
    void senderGivesUpInTime_data() {
        QTest::addColumn<bool>("listening");
        QTest::addRow("no socket") << false;
        QTest::addRow("a listener that never answers") << true;
    }
    void senderGivesUpInTime() {
        QFETCH(bool, listening);
        QLocalServer silent;
        if (listening)
            QVERIFY(silent.listen(SocketPath()));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!HandOverFile(SocketPath(), "/home/ann/quiz.mcv", 500));
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(tst_FileHandover)
#include "tst_FileHandover.moc"
