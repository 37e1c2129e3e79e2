/*
 * Runs both ends of the file handover. On the server side, Accept gives each new connection a read
 * handler, deletion on disconnect and an abort timer owned by the socket, so the timer goes with
 * the socket. Read answers only once the whole message is buffered. HandOverFile connects with
 * retries, writes the framed path and waits for the answer, all against one deadline.
 */
#include "FileHandover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

namespace {

constexpr qsizetype LengthBytes = 4;
constexpr char Taken[] = "ok";
constexpr int RetryPauseMs = 50;

} // namespace

FileHandoverServer::FileHandoverServer(QObject* parent) : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &FileHandoverServer::Accept);
}

bool FileHandoverServer::Listen(const QString& socketPath) {
    if (socketPath.isEmpty())
        return false;
    QLocalServer::removeServer(socketPath);
    return m_server.listen(socketPath);
}

void FileHandoverServer::Accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Read(*socket); });
        // A copy that never finishes its message is not waited for.
        QTimer::singleShot(HandoverTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void FileHandoverServer::Read(QLocalSocket& socket) {
    // readyRead can fire with part of a message; returning here leaves the bytes buffered for the
    // next call.
    if (socket.bytesAvailable() < LengthBytes)
        return;
    // peek, not read, so the prefix stays until the whole message is there: for a 10-byte path
    // nothing is consumed until 14 bytes are available.
    const QByteArray prefix = socket.peek(LengthBytes);
    const quint32 length = qFromBigEndian<quint32>(prefix.constData());
    if (length == 0 || length > MaximumHandedPathBytes) {
        socket.abort();
        return;
    }
    if (socket.bytesAvailable() < LengthBytes + qint64(length))
        return;
    socket.skip(LengthBytes);
    const QString path = QFile::decodeName(socket.read(length));
    socket.write(Taken);
    socket.flush();
    socket.disconnectFromServer();
    // The answer goes out before this check, so a relative path is still acknowledged but not
    // passed on.
    if (QDir::isAbsolutePath(path))
        emit fileHanded(path);
}

bool HandOverFile(const QString& socketPath, const QString& path, int timeoutMs) {
    const QByteArray bytes = QFile::encodeName(path);
    if (socketPath.isEmpty() || bytes.isEmpty() || bytes.size() > MaximumHandedPathBytes)
        return false;
    QByteArray message(LengthBytes, '\0');
    qToBigEndian<quint32>(quint32(bytes.size()), message.data());
    message += bytes;

    // One deadline covers connecting, the retries and the answer, so the whole call stays within
    // timeoutMs.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(std::min<qint64>(RetryPauseMs, deadline.remainingTime()));
    }
    socket.write(message);
    socket.flush();
    QByteArray answer;
    // Reads until both bytes of the answer have arrived, short reads included, or until the
    // deadline passes or the connection ends.
    while (answer.size() < qsizetype(sizeof Taken - 1) && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.read(qsizetype(sizeof Taken - 1) - answer.size());
    }
    return answer == Taken;
}
