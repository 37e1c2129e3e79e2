/*
 * Opens folders one name at a time from "/" by descriptor, judging each with a FolderSafety rule
 * as it is opened, and writes files by name inside a folder held that way. HeldFolder owns one
 * descriptor, moves but never copies, and closes it when destroyed. FolderOpening carries a held
 * folder, an unsafe entry with its verdict, or neither when a system call failed. OpenFolderSafely
 * reaches the chosen folder, OpenInstallFolder opens or makes subfolders of a held one, and
 * WriteFileIn replaces a file there through a temporary name and a rename.
 */
#include "HeldFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// As many links as the kernel follows in one path.
constexpr int MostLinks = 40;
// O_DIRECTORY makes the open fail on anything but a folder, O_NOFOLLOW makes it fail on a link
// instead of following it, and O_CLOEXEC keeps the descriptor out of started programs.
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Not opened, for a reason of the system's (missing, not a folder, no permission).
FolderOpening Failed() {
    // Callers tell this from a refusal only by its empty UnsafeFolder, since Verdict stays Safe.
    return {};
}

FolderOpening Unsafe(const QString& entry, FolderVerdict verdict) {
    FolderOpening opening;
    opening.UnsafeFolder = entry;
    opening.Verdict = verdict;
    return opening;
}

// The mask keeps the permission, setuid, setgid and sticky bits and drops the file type; anything
// not a link counts as a folder.
WayEntry EntryOf(const struct stat& status) {
    return {S_ISLNK(status.st_mode) ? WayEntry::Kind::Link : WayEntry::Kind::Folder, status.st_uid,
            mode_t(status.st_mode & 07777)};
}

QString Joined(const QStringList& names) {
    return '/' + names.join('/');
}

// Opens the named folder of a held one without following a link, and judges what it got.
FolderOpening OpenChecked(int parent, const QString& name, const QString& shownPath, uid_t user,
                          FolderVerdict (*judge)(const WayEntry&, uid_t)) {
    const int descriptor = openat(parent, QFile::encodeName(name).constData(), FolderFlags);
    if (descriptor < 0)
        return Failed();
    // The opening owns the descriptor before the checks, so each early return below closes it when
    // the opening is destroyed.
    FolderOpening opening;
    opening.Folder = HeldFolder(descriptor, shownPath);
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return Failed();
    // The judge sees what was actually opened, not a path that could have changed since.
    if (const FolderVerdict verdict = judge(EntryOf(status), user); verdict != FolderVerdict::Safe)
        return Unsafe(shownPath, verdict);
    return opening;
}

std::optional<QString> ReadLink(int folder, const QByteArray& name) {
    QByteArray target(PATH_MAX, '\0');
    // readlinkat writes no closing zero, and a length equal to the buffer may be cut short, so
    // that case is refused.
    const ssize_t length = readlinkat(folder, name.constData(), target.data(), target.size());
    if (length < 0 || length >= target.size())
        return std::nullopt;
    return QFile::decodeName(target.left(length));
}

bool WriteAll(int descriptor, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(descriptor, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_path(std::move(other.m_path)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

HeldFolder::~HeldFolder() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

// Example: for "/opt/app" where "opt" is a link to "data/opt", the link is judged at "/", pending
// becomes data, opt, app, and the walk goes on from "/" with walked still empty.
FolderOpening OpenFolderSafely(const QString& path, uid_t user) {
    QStringList pending =
        (QDir::isAbsolutePath(path) ? path : QDir::currentPath() + '/' + path).split('/', Qt::SkipEmptyParts);
    QStringList walked; // the real folders from "/" to the current one
    FolderOpening current = OpenChecked(AT_FDCWD, "/", "/", user, JudgeWayEntry);
    int links = 0;
    while (current.Opened() && !pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == ".")
            continue;
        const QString shown = Joined(walked + QStringList{name});
        const QByteArray encoded = QFile::encodeName(name);
        struct stat status {};
        if (fstatat(current.Folder.Descriptor(), encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return Failed();
        if (S_ISLNK(status.st_mode)) {
            // The link's own folder is safe by now; the link must be too, and then the way it
            // leads is walked like the rest.
            if (const FolderVerdict verdict = JudgeWayEntry(EntryOf(status), user);
                verdict != FolderVerdict::Safe)
                return Unsafe(shown, verdict);
            const std::optional<QString> target = ReadLink(current.Folder.Descriptor(), encoded);
            // The count rises only once the target was read; more than MostLinks links in one
            // walk, as in a loop of links, fails.
            if (!target || ++links > MostLinks)
                return Failed();
            pending = target->split('/', Qt::SkipEmptyParts) + pending;
            if (target->startsWith('/')) {
                walked.clear();
                current = OpenChecked(AT_FDCWD, "/", "/", user, JudgeWayEntry);
            }
            continue;
        }
        // ".." opened by descriptor reaches the real parent of the held folder, so dropping the
        // last walked name keeps the shown path in step; at "/" walked is already empty.
        if (name == "..") {
            if (!walked.isEmpty())
                walked.removeLast();
        } else {
            walked.append(name);
        }
        // An entry swapped for a link after the fstatat above makes this open fail through
        // O_NOFOLLOW rather than be followed.
        current = OpenChecked(current.Folder.Descriptor(), name, Joined(walked), user, JudgeWayEntry);
    }
    return current;
}

FolderOpening OpenInstallFolder(const HeldFolder& parent, const QString& name, uid_t user,
                                WhenMissing missing) {
    const QByteArray encoded = QFile::encodeName(name);
    const bool made =
        missing == WhenMissing::Make && mkdirat(parent.Descriptor(), encoded.constData(), 0755) == 0;
    if (missing == WhenMissing::Make && !made && errno != EEXIST)
        return Failed();
    const QString shown = QDir(parent.Path()).filePath(name);
    struct stat status {};
    if (fstatat(parent.Descriptor(), encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Failed();
    // A link at the name is never opened; it comes back as the unsafe entry with
    // JudgeInstallFolder's verdict on it.
    if (S_ISLNK(status.st_mode))
        return Unsafe(shown, JudgeInstallFolder(EntryOf(status), user));
    FolderOpening opening = OpenChecked(parent.Descriptor(), name, shown, user, JudgeInstallFolder);
    // Exactly 0755 whatever the umask: the program must be readable wherever it is run from.
    if (made && opening.Opened() && fchmod(opening.Folder.Descriptor(), 0755) != 0)
        return Failed();
    return opening;
}

std::optional<FileIdentity> WriteFileIn(const HeldFolder& folder, const QString& name, QByteArrayView bytes,
                                        mode_t mode) {
    // A hidden name of its own beside the file, made only if nothing is there yet.
    QByteArray temporary;
    int descriptor = -1;
    // Each try uses a fresh random base-36 suffix; O_CREAT with O_EXCL fails with EEXIST on any
    // existing entry, a link included, and another name is tried, while any other error stops at
    // once.
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary =
            QFile::encodeName('.' + name + '.' + QString::number(QRandomGenerator::system()->generate(), 36));
        descriptor = openat(folder.Descriptor(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EEXIST)
            return std::nullopt;
    }
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    // The steps stop at the first failure; fsync puts the bytes on disk before the rename shows
    // them, and fstat records which file the name will lead to.
    const bool written = WriteAll(descriptor, bytes) && fchmod(descriptor, mode) == 0 &&
                         fsync(descriptor) == 0 && fstat(descriptor, &status) == 0;
    const bool closed = close(descriptor) == 0;
    const QByteArray target = QFile::encodeName(name);
    // Both names are in the same held folder, so the rename swaps the name over at once and
    // replaces a link there instead of following it.
    if (written && closed &&
        renameat(folder.Descriptor(), temporary.constData(), folder.Descriptor(), target.constData()) == 0)
        return FileIdentity{status.st_dev, status.st_ino};
    // On any failure the temporary file is removed and whatever held the name stays.
    unlinkat(folder.Descriptor(), temporary.constData(), 0);
    return std::nullopt;
}
