#pragma once
// A second copy of the program, asked to open a file, hands it to the copy already running for
// the same user and ends. They meet at a local socket in the user's private folder, beside the
// single-copy lock, that only the user may connect to. A message is the path's length (four
// bytes, big-endian) and the path; the running copy answers "ok" once it has taken it. Either
// side gives up after a short time, so neither can hang on the other.

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

// The longest path handed over, in bytes: the system's own limit on a path.
inline constexpr qsizetype MaximumHandedPathBytes = 4096;
// How long either side waits for the other.
inline constexpr int HandoverTimeoutMs = 3000;

// The running copy's side.
class FileHandoverServer : public QObject {
    Q_OBJECT
public:
    explicit FileHandoverServer(QObject* parent = nullptr);

    // Listens at the socket path, taking the place of a socket that a killed copy left there;
    // the caller holds the single-copy lock, so no live copy listens there. False when it cannot.
    bool Listen(const QString& socketPath);
    bool IsListening() const { return m_server.isListening(); }

signals:
    // An absolute path another copy handed over. Nothing is known of what it names.
    void fileHanded(const QString& path);

private:
    void Accept();
    void Read(QLocalSocket& socket);

    QLocalServer m_server;
};

// The second copy's side: hands the path to the copy listening at the socket and waits for it
// to take it. False when no copy took it in time. The running copy may still be starting, so a
// socket that is not there yet is tried again until the time is up.
bool HandOverFile(const QString& socketPath, const QString& path, int timeoutMs = HandoverTimeoutMs);
