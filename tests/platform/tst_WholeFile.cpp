// Whole-file saves onto whatever may already be at the name: regular files, links inside and
// outside the folder, FIFOs and folders. Nothing outside the folder may change, nothing that is
// not a regular file may be replaced, and the permissions come out as promised.
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray OldBytes = "the old contents\n";
const QByteArray NewBytes = "the new contents, longer than the old ones\n";
const QString LinkOutside = "Refusing to write through a link that leads outside the folder";
const QString DanglingLink = "Refusing to write through a link to a file that does not exist";
const QString NotRegular = "Not a regular file";

// QFile::encodeName turns a path into the local 8-bit file-name encoding that the POSIX calls
// below (lstat, stat, readlink, mkfifo, symlink, chmod) expect.
QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// A failed QVERIFY or QCOMPARE here returns from this helper only; the calling test goes on, but
// the failure is already recorded.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as the "(unreadable)" marker rather than as empty bytes,
    // so in a snapshot it never looks like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QString LinkText(const QString& path) {
    QByteArray text(4096, '\0');
    // readlink does not add a terminating zero, so the text is cut to the returned length; a
    // negative length shows as the "(unreadable link)" marker.
    const ssize_t length = ::readlink(Encoded(path).constData(), text.data(), size_t(text.size()));
    return length < 0 ? QString("(unreadable link)") : QFile::decodeName(text.left(length));
}

QString Entry(const QString& name, const QByteArray& contents) {
    // Hex keeps contents that hold newlines or other bytes on one comparable line, for example
    // "real.mcv: 74686520..." for OldBytes.
    return name + ": " + QString::fromLatin1(contents.toHex());
}

// Every entry of a folder with its kind, link text or contents: a FIFO that became a file, a link
// that was replaced or a file that was written all show as a difference.
QStringList Snapshot(const QString& folder) {
    QStringList entries;
    // System lists FIFOs and dangling links and Hidden lists dot names, so no entry a save could
    // leave behind or replace is skipped.
    for (const QString& name : QDir(folder).entryList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder + '/' + name;
        struct stat status {};
        // lstat reports a link as itself instead of following it, so a link that was swapped for a
        // file shows as a difference; an entry removed between the listing and this call shows as
        // "(vanished)".
        if (::lstat(Encoded(path).constData(), &status) != 0)
            entries << name + " (vanished)";
        else if (S_ISLNK(status.st_mode))
            entries << name + " -> " + LinkText(path);
        else if (S_ISFIFO(status.st_mode))
            entries << name + " (fifo)";
        else if (S_ISDIR(status.st_mode))
            entries << name + " (folder)";
        else
            entries << Entry(name, ReadFile(path));
    }
    // Sorted with the same rule that savesOrRefusesWhatIsAtTheName applies to its expected list
    // after appending to it, so the two lists compare element by element.
    entries.sort();
    return entries;
}

mode_t ModeOf(const QString& path) {
    struct stat status {};
    // stat follows links, so a link gives its target's mode; 07777 keeps the permission bits and
    // the set-user-ID, set-group-ID and sticky bits but drops the file type; a missing name gives
    // 0.
    return ::stat(Encoded(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool IsLink(const QString& path) {
    struct stat status {};
    return ::lstat(Encoded(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Sets the process umask for one test and puts the old one back.
class Umask {
public:
    // umask returns the mask that was in force, which the destructor puts back.
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) {}
    ~Umask() { ::umask(m_saved); }
    // Copying is deleted so the saved mask is put back exactly once.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_saved;
};

} // namespace

// Lets FileAccess be a data column and a QFETCH type in setsTheMode.
Q_DECLARE_METATYPE(FileAccess)

class tst_WholeFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_folderDir;
    // A second temporary folder, apart from the first, stands for everything outside the folder
    // the saves go to.
    QTemporaryDir m_outsideDir;
    QString m_folder;
    QString m_outside;

    // init runs before every test function and every data row while the QTemporaryDir members live
    // on, so each run takes a fresh numbered subfolder and sees nothing left by earlier rows.
    int m_round = 0;

    QString In(const QString& name) const { return m_folder + '/' + name; }
    QString Out(const QString& name) const { return m_outside + '/' + name; }

private slots:
    // The folder the saves go to and a second one standing for everything outside it: a
    // regular file, a FIFO standing for a device, and a name that does not exist.
    void init() {
        QVERIFY(m_folderDir.isValid() && m_outsideDir.isValid());
        m_folder = m_folderDir.path() + "/folder" + QString::number(m_round);
        m_outside = m_outsideDir.path() + "/outside" + QString::number(m_round);
        ++m_round;
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QDir().mkpath(m_outside));
        // The victim holds OldBytes, so a save that wrote through a link to it changes its hex
        // line in the outside snapshot.
        WriteFile(Out("victim"), OldBytes);
        // Opening a FIFO for writing blocks while no reader has it open, so a save that followed a
        // link to this one would hang instead of passing.
        QCOMPARE(::mkfifo(Encoded(Out("device")).constData(), 0600), 0);
    }

    void savesOrRefusesWhatIsAtTheName_data() {
        QTest::addColumn<QString>("setup"); // what is put at "quiz.mcv" first
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("written"); // the name whose contents become new, if any
        // An empty reason means the save must succeed; "written" names the entry whose contents
        // must then be NewBytes.
        QTest::addRow("nothing") << "nothing" << QString() << "quiz.mcv";
        QTest::addRow("regular file") << "file" << QString() << "quiz.mcv";
        QTest::addRow("link to a file in the folder") << "link:real.mcv" << QString() << "real.mcv";
        QTest::addRow("link through ./") << "link:./real.mcv" << QString() << "real.mcv";
        // FOLDER is replaced by the folder's absolute path.
        QTest::addRow("absolute link into the folder") << "link:FOLDER/real.mcv" << QString() << "real.mcv";
        // The link leaves the folder through ".." and comes back in by the folder's own name; it
        // ends inside, so the save is allowed.
        QTest::addRow("link out and back in") << "link:../FOLDERNAME/real.mcv" << QString() << "real.mcv";
        // hop.mcv is itself a link to real.mcv, so two links are resolved before the file is
        // reached.
        QTest::addRow("chain of links in the folder") << "link:hop.mcv" << QString() << "real.mcv";
        QTest::addRow("absolute link outside") << "link:OUTSIDE/victim" << LinkOutside << QString();
        // "../../OUTSIDEREL" is replaced whole by the relative path from the folder to the outside
        // folder.
        QTest::addRow("relative link outside") << "link:../../OUTSIDEREL/victim" << LinkOutside << QString();
        QTest::addRow("link to a device-like FIFO outside")
            << "link:OUTSIDE/device" << LinkOutside << QString();
        QTest::addRow("dangling link outside") << "link:OUTSIDE/missing" << LinkOutside << QString();
        // Neither the target nor the folder that would hold it exists; this is still refused as
        // outside, not as dangling.
        QTest::addRow("dangling link into a missing folder")
            << "link:OUTSIDE/none/missing" << LinkOutside << QString();
        // A dangling link inside the folder gets its own reason, distinct from the outside one.
        QTest::addRow("dangling link in the folder") << "link:missing.mcv" << DanglingLink << QString();
        QTest::addRow("link to a FIFO in the folder") << "link:pipe" << NotRegular << QString();
        QTest::addRow("link to a folder in the folder") << "link:sub" << NotRegular << QString();
        // "." resolves to the folder itself, which is refused as outside rather than as not
        // regular.
        QTest::addRow("link to the folder itself") << "link:." << LinkOutside << QString();
        // The reason here is the system's text for the too-many-links error.
        QTest::addRow("loop of links") << "link:loop.mcv"
                                       << "Too many levels of symbolic links" << QString();
        QTest::addRow("FIFO") << "fifo" << NotRegular << QString();
        QTest::addRow("folder") << "folder" << NotRegular << QString();
    }
    void savesOrRefusesWhatIsAtTheName() {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QFETCH(QString, written);
        // These entries are made anew for every row, so quiz.mcv can point at each of them.
        WriteFile(In("real.mcv"), OldBytes);
        QCOMPARE(::mkfifo(Encoded(In("pipe")).constData(), 0600), 0);
        QVERIFY(QDir(m_folder).mkdir("sub"));
        // A relative link target resolves against the folder that holds the link, so "real.mcv"
        // means In("real.mcv").
        QVERIFY(QFile::link("real.mcv", In("hop.mcv")));
        // loop.mcv and loop2.mcv point at each other, so resolving either never ends.
        QVERIFY(QFile::link("loop.mcv", In("loop2.mcv")));
        QVERIFY(QFile::link("loop2.mcv", In("loop.mcv")));
        const QString path = In("quiz.mcv");
        if (setup == "file")
            WriteFile(path, OldBytes);
        else if (setup == "fifo")
            QCOMPARE(::mkfifo(Encoded(path).constData(), 0600), 0);
        else if (setup == "folder")
            QVERIFY(QDir(m_folder).mkdir("quiz.mcv"));
        else if (setup.startsWith("link:")) {
            // Example: with the folder at A/folder0 and the outside at B/outside0, this gives a
            // path such as "../../B/outside0".
            const QString outsideFromFolder = QDir(m_folder).relativeFilePath(m_outside);
            QString target = setup.mid(5);
            // The order matters: FOLDER is a prefix of FOLDERNAME and OUTSIDE is a prefix of
            // OUTSIDEREL, so replacing the shorter token first would leave stray "NAME" or "REL"
            // text in the target.
            target.replace("FOLDERNAME", QFileInfo(m_folder).fileName())
                .replace("FOLDER", m_folder)
                .replace("../../OUTSIDEREL", outsideFromFolder)
                .replace("OUTSIDE", m_outside);
            // symlink does not need the target to exist, which lets the dangling rows be set up.
            QCOMPARE(::symlink(Encoded(target).constData(), Encoded(path).constData()), 0);
        }
        const QStringList outsideBefore = Snapshot(m_outside);
        // The expected folder is the current one with only the written file's line replaced by
        // NewBytes; on a refused save it is the folder unchanged.
        QStringList folderExpected = Snapshot(m_folder);
        if (!written.isEmpty()) {
            // The "name: " prefix matches only regular-file lines, so a link line such as
            // "quiz.mcv -> real.mcv" stays in the expected list.
            folderExpected.removeIf([&](const QString& entry) { return entry.startsWith(written + ": "); });
            folderExpected.append(Entry(written, NewBytes));
            folderExpected.sort();
        }
        // Recorded before the save, so a link that is followed must still be a link afterwards and
        // a plain name must not become one.
        const bool wasLink = IsLink(path);

        QString why;
        // The access argument is left out, so every row uses ReplaceFileWhole's default.
        const bool saved = ReplaceFileWhole(path, NewBytes, &why);

        // The save must succeed exactly when no reason is expected.
        QCOMPARE(saved, reason.isEmpty());
        // Also checked on success, where the reason must stay empty.
        QCOMPARE(why, reason);
        // Nothing outside may change: the victim keeps its bytes and the device FIFO is still a
        // FIFO.
        QCOMPARE(Snapshot(m_outside), outsideBefore);
        // Only the file written changed: the link (if any) is still one, and no temporary file is left.
        QCOMPARE(Snapshot(m_folder), folderExpected);
        QCOMPARE(IsLink(path), wasLink);
    }

    // Permissions of new files ignore the umask; a replaced file keeps its own without write
    // for others, and private files never become readable by others.
    void setsTheMode_data() {
        QTest::addColumn<int>("existing"); // 0: no file yet
        QTest::addColumn<FileAccess>("access");
        QTest::addColumn<int>("expected");
        // New files get fixed modes: 0644 for Shared, 0600 for Private, 0755 for Program.
        QTest::addRow("new shared") << 0 << FileAccess::Shared << 0644;
        QTest::addRow("new private") << 0 << FileAccess::Private << 0600;
        QTest::addRow("new program") << 0 << FileAccess::Program << 0755;
        // Group and others lose write: 0666 becomes 0644.
        QTest::addRow("shared over 0666") << 0666 << FileAccess::Shared << 0644;
        QTest::addRow("shared over 0600") << 0600 << FileAccess::Shared << 0600;
        QTest::addRow("shared over 0440") << 0440 << FileAccess::Shared << 0440;
        // The set-user-ID bit and group write are dropped: 04775 becomes 0755.
        QTest::addRow("shared over set-user-ID") << 04775 << FileAccess::Shared << 0755;
        // Private takes read from group and others: 0666 becomes 0600, while 0400 stays 0400.
        QTest::addRow("private over 0666") << 0666 << FileAccess::Private << 0600;
        QTest::addRow("private over 0400") << 0400 << FileAccess::Private << 0400;
        // Program adds execute only where read is already granted: 0600 becomes 0700, and 0777
        // becomes 0755.
        QTest::addRow("program over 0600") << 0600 << FileAccess::Program << 0700;
        QTest::addRow("program over 0777") << 0777 << FileAccess::Program << 0755;
    }
    void setsTheMode() {
        QFETCH(int, existing);
        QFETCH(FileAccess, access);
        QFETCH(int, expected);
        const QString path = In("file");
        // An existing value of 0 means the name is empty before the first save.
        if (existing != 0) {
            WriteFile(path, OldBytes);
            // chmod after writing, because the mode WriteFile creates with is cut by the umask.
            QCOMPARE(::chmod(Encoded(path).constData(), mode_t(existing)), 0);
        }
        // Every case must give the same mode under umask 0 and 0077, so the mode cannot come from
        // the umask; the second pass saves over the file left by the first, so a new file's mode
        // must also survive its own replacement.
        for (const mode_t mask : {mode_t(0), mode_t(0077)}) {
            const Umask umask(mask);
            QVERIFY(ReplaceFileWhole(path, NewBytes, nullptr, access));
            QCOMPARE(ReadFile(path), NewBytes);
            QCOMPARE(int(ModeOf(path)), expected);
        }
    }

    // The link stays and its target in the folder takes the mode rule.
    void linkTargetKeepsItsMode() {
        WriteFile(In("real.mcv"), OldBytes);
        // The target is 0666 before the save.
        QCOMPARE(::chmod(Encoded(In("real.mcv")).constData(), 0666), 0);
        QVERIFY(QFile::link("real.mcv", In("quiz.mcv")));
        QVERIFY(ReplaceFileWhole(In("quiz.mcv"), NewBytes, nullptr, FileAccess::Private));
        QVERIFY(IsLink(In("quiz.mcv")));
        // A Private save through the link gives the target 0600, as in the "private over 0666"
        // row.
        QCOMPARE(int(ModeOf(In("real.mcv"))), 0600);
    }

    // A write past the file-size limit fails with EFBIG, which must be told in words.
    void fileSizeLimitIsToldAsFileTooLarge() {
        WriteFile(In("quiz.mcv"), OldBytes);
        rlimit normalLimit{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &normalLimit), 0);
        // By default, going past RLIMIT_FSIZE sends SIGXFSZ and ends the process; ignoring the
        // signal makes the write fail with EFBIG instead. The old handler is kept to be put back.
        const auto normalHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = normalLimit;
        // Ten bytes is below the size of NewBytes, so the save must run into the limit.
        lowered.rlim_cur = 10;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
        QString why;
        const bool saved = ReplaceFileWhole(In("quiz.mcv"), NewBytes, &why);
        ::setrlimit(RLIMIT_FSIZE, &normalLimit);
        std::signal(SIGXFSZ, normalHandler);

        QVERIFY(!saved);
        // The expected text is the system's wording for EFBIG.
        QCOMPARE(why, "File too large");
        // After the refusal the folder holds only quiz.mcv with its old bytes, with no temporary
        // file left beside it.
        QCOMPARE(Snapshot(m_folder), QStringList{Entry("quiz.mcv", OldBytes)});
    }

    // Creating never takes a name that is in use, whatever is there.
    void createKeepsWhatIsThere_data() {
        QTest::addColumn<QString>("setup");
        QTest::addRow("regular file") << "file";
        // A link whose target outside does not exist: creating must not make that target through
        // it.
        QTest::addRow("dangling link outside") << "dangling";
        QTest::addRow("FIFO") << "fifo";
    }
    void createKeepsWhatIsThere() {
        QFETCH(QString, setup);
        const QString path = In("quiz.mcv");
        if (setup == "file")
            WriteFile(path, OldBytes);
        else if (setup == "fifo")
            QCOMPARE(::mkfifo(Encoded(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(Out("missing"), path));
        const QStringList folderBefore = Snapshot(m_folder);
        const QStringList outsideBefore = Snapshot(m_outside);

        QString why;
        QVERIFY(!CreateFileWhole(path, NewBytes, &why));
        // The expected text is the system's wording for EEXIST.
        QCOMPARE(why, "File exists");
        QCOMPARE(Snapshot(m_folder), folderBefore);
        QCOMPARE(Snapshot(m_outside), outsideBefore);

        // A free name is created, with Private giving 0600.
        QVERIFY(CreateFileWhole(In("new.mcv"), NewBytes, &why, FileAccess::Private));
        QCOMPARE(ReadFile(In("new.mcv")), NewBytes);
        QCOMPARE(int(ModeOf(In("new.mcv"))), 0600);
    }
};

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_WholeFile.moc"
