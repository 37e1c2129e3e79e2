// Installing where someone else could interfere: a folder on the way, the installation folder or
// one of its subfolders that another user owns or may write to, links of another user, and links
// where the installer makes its own folders. The installer refuses them before writing anything,
// so nothing it could be tricked into writing through changes; on safe ways it installs with
// exact modes, replaces a link at a file's name instead of writing through it, and tells when the
// program it wrote was changed afterwards. Ownership by another user (65534) needs root; those
// rows run as root, as the suite does in CI.
#include "FileFixtures.h"
#include "MemoryResourceStore.h"
#include "ResourceWriter.h"

#include <QDirIterator>
#include <QMap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr char Installation[] = "Zuzezuza Zazudi Veltrom";
const FileSelection Everything{true, true, true, true};
const QByteArray VictimBytes = "root:x:0:0:root:/root:/bin/bash\n";

void SetMode(const QString& path, mode_t mode) {
    QVERIFY(chmod(QFile::encodeName(path).constData(), mode) == 0);
}

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void GiveToNobody(const QString& path) {
    QVERIFY(lchown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
}

// Every entry under the folder: files with their bytes, links with their targets, folders with
// their modes; links are not followed.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> entries;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            entries[name] = "link to " + entry.symLinkTarget().toUtf8();
        else if (entry.isDir())
            entries[name] = "folder " + QByteArray::number(ModeOf(entry.filePath()), 8);
        else
            entries[name] = ReadBytes(entry.filePath());
    }
    return entries;
}

enum class Trap {
    InstallFolderOfAnotherUserOpenToAll,
    InstallFolderOpenToAll,
    InstallFolderIsALink,
    SoundFolderIsALink,
    ChosenFolderOpenToAll,
    LinkOfAnotherUserOnTheWay,
    FolderOfAnotherUserOnTheWay,
    LinkLeadsToAFolderOpenToAll,
};

enum class Way { LinkToASafeFolder, StickyFolderOpenToAll, LinkAtAFileName, BackOutOfALink };

enum class Change {
    None,
    ReplacedByACopy,
    RewrittenInPlace,
    OpenedToAll,
    GivenToAnotherUser,
    LinkToACopy,
    Removed
};

// A temporary folder reached only through folders of root or the user (as QTemporaryDir makes
// it), holding "chosen" (mode 0755) and "victim" with a file that must never change.
struct Place {
    QTemporaryDir temporary;
    QString base = QFileInfo(temporary.path()).canonicalFilePath();
    QString chosen = base + "/chosen";
    QString victim = base + "/victim/passwd";

    Place() {
        QDir().mkpath(chosen);
        QDir().mkpath(base + "/victim");
        SetMode(base, 0755);
        SetMode(chosen, 0755);
        WriteBytes(victim, VictimBytes);
    }
    QString InChosen(const QString& name) const { return chosen + '/' + name; }
};

} // namespace

class tst_InstallSafety : public QObject {
    Q_OBJECT
private slots:
    void unsafeFolderIsRefusedBeforeWriting_data() {
        QTest::addColumn<Trap>("trap");
        QTest::addColumn<bool>("needsRoot");
        QTest::addColumn<QString>("typed");   // the folder typed, under the temporary folder
        QTest::addColumn<QString>("refused"); // the folder the refusal names, under it too
        QTest::addColumn<FolderVerdict>("verdict");
        const QString installation = QString("chosen/") + Installation;

        // Another user made the installation folder, open to all, with a link at a file's name
        // to a file of root's.
        QTest::addRow("installation folder of another user, open to all")
            << Trap::InstallFolderOfAnotherUserOpenToAll << true << "chosen" << installation
            << FolderVerdict::OwnedByAnotherUser;
        QTest::addRow("installation folder open to all") << Trap::InstallFolderOpenToAll << false << "chosen"
                                                         << installation << FolderVerdict::WritableByOthers;
        QTest::addRow("installation folder is a link")
            << Trap::InstallFolderIsALink << false << "chosen" << installation << FolderVerdict::Link;
        QTest::addRow("sound folder is a link")
            << Trap::SoundFolderIsALink << false << "chosen" << installation + "/SE" << FolderVerdict::Link;
        QTest::addRow("chosen folder open to all") << Trap::ChosenFolderOpenToAll << false << "chosen"
                                                   << "chosen" << FolderVerdict::WritableByOthers;
        QTest::addRow("link of another user on the way") << Trap::LinkOfAnotherUserOnTheWay << true << "way/"
                                                         << "way" << FolderVerdict::LinkOfAnotherUser;
        QTest::addRow("folder of another user on the way")
            << Trap::FolderOfAnotherUserOnTheWay << true << "chosen/inner/deeper"
            << "chosen/inner" << FolderVerdict::OwnedByAnotherUser;
        QTest::addRow("link leads to a folder open to all")
            << Trap::LinkLeadsToAFolderOpenToAll << false << "way"
            << "open" << FolderVerdict::WritableByOthers;
    }
    void unsafeFolderIsRefusedBeforeWriting() {
        QFETCH(Trap, trap);
        QFETCH(bool, needsRoot);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(FolderVerdict, verdict);
        if (needsRoot && geteuid() != 0)
            QSKIP("only root can make files of another user");
        Place place;
        const QString installation = place.InChosen(Installation);
        switch (trap) {
        case Trap::InstallFolderOfAnotherUserOpenToAll:
        case Trap::InstallFolderOpenToAll:
            QVERIFY(QDir().mkdir(installation));
            SetMode(installation, 0777);
            QVERIFY(QFile::link(place.victim, installation + "/score_marks.dat"));
            QVERIFY(QFile::link(place.victim, installation + "/MC Veltrom"));
            if (trap == Trap::InstallFolderOfAnotherUserOpenToAll) {
                GiveToNobody(installation);
                GiveToNobody(installation + "/score_marks.dat");
                GiveToNobody(installation + "/MC Veltrom");
            }
            break;
        case Trap::InstallFolderIsALink:
            QVERIFY(QFile::link(place.base + "/victim", installation));
            break;
        case Trap::SoundFolderIsALink:
            QVERIFY(QDir().mkdir(installation));
            QVERIFY(QFile::link(place.base + "/victim", installation + "/SE"));
            break;
        case Trap::ChosenFolderOpenToAll:
            SetMode(place.chosen, 0777);
            break;
        case Trap::LinkOfAnotherUserOnTheWay:
            QVERIFY(QFile::link(place.chosen, place.base + "/way"));
            GiveToNobody(place.base + "/way");
            break;
        case Trap::FolderOfAnotherUserOnTheWay:
            QVERIFY(QDir().mkpath(place.InChosen("inner/deeper")));
            GiveToNobody(place.InChosen("inner"));
            break;
        case Trap::LinkLeadsToAFolderOpenToAll:
            QVERIFY(QDir().mkdir(place.base + "/open"));
            SetMode(place.base + "/open", 0777);
            QVERIFY(QFile::link("open", place.base + "/way"));
            break;
        }
        const QMap<QString, QByteArray> before = Snapshot(place.base);

        const ExtractionResult result = ExtractFiles(FullStore(), place.base + '/' + typed, Everything);
        QCOMPARE(result.Refusal, RefusalText(place.base + '/' + refused, verdict));
        QVERIFY(!result.Succeeded());
        QVERIFY(result.Program.Path.isEmpty());
        QCOMPARE(Snapshot(place.base), before);
        QCOMPARE(ReadBytes(place.victim), VictimBytes);
    }

    void safeWaysInstall_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("typed");  // under the temporary folder
        QTest::addColumn<QString>("landed"); // where the installation folder really is, under it
        QTest::addRow("through a link to a safe folder") << Way::LinkToASafeFolder << "way"
                                                         << "chosen";
        QTest::addRow("in a sticky folder open to all") << Way::StickyFolderOpenToAll << "sticky"
                                                        << "sticky";
        QTest::addRow("over a link at a file's name") << Way::LinkAtAFileName << "chosen"
                                                      << "chosen";
        // ".." after a link goes up from where the link leads, as the system takes it.
        QTest::addRow("back out of a link") << Way::BackOutOfALink << "way/.."
                                            << "chosen";
    }
    void safeWaysInstall() {
        QFETCH(Way, way);
        QFETCH(QString, typed);
        QFETCH(QString, landed);
        Place place;
        const QString installation = place.base + '/' + landed + '/' + Installation;
        switch (way) {
        case Way::LinkToASafeFolder:
            QVERIFY(QFile::link(place.chosen, place.base + "/way"));
            break;
        case Way::StickyFolderOpenToAll:
            QVERIFY(QDir().mkdir(place.base + "/sticky"));
            SetMode(place.base + "/sticky", 01777);
            break;
        case Way::LinkAtAFileName:
            QVERIFY(QDir().mkdir(installation));
            QVERIFY(QFile::link(place.victim, installation + "/score_marks.dat"));
            QVERIFY(QFile::link(place.victim, installation + "/MC Veltrom"));
            break;
        case Way::BackOutOfALink:
            QVERIFY(QDir().mkdir(place.InChosen("inner")));
            QVERIFY(QFile::link("chosen/inner", place.base + "/way"));
            break;
        }

        const MemoryResourceStore store = FullStore();
        const ExtractionResult result = ExtractFiles(store, place.base + '/' + typed, Everything);
        QVERIFY2(result.Succeeded(), qPrintable(result.Refusal + result.FailedFiles.join(", ")));
        QCOMPARE(result.Program.Path, installation + "/MC Veltrom");
        QCOMPARE(FilesUnder(installation).size(), FilesToWrite(Everything).size());
        for (const EmbeddedFile& file : FilesToWrite(Everything)) {
            const QString path = installation + '/' + file.Target;
            QVERIFY2(!QFileInfo(path).isSymLink(), qPrintable(path));
            QCOMPARE(ReadBytes(path), store.Read(file.Type, file.Name).value());
        }
        QCOMPARE(ReadBytes(place.victim), VictimBytes);
        QCOMPARE(ModeOf(place.victim), mode_t(0644));
        QVERIFY(StillAsWritten(result.Program));
    }

    // Whatever the umask, the program is 0755, the data 0644 and the folders made 0755; no
    // temporary file is left.
    void modesAreExact_data() {
        QTest::addColumn<mode_t>("mask");
        QTest::addRow("umask 000") << mode_t(0);
        QTest::addRow("umask 022") << mode_t(022);
        QTest::addRow("umask 077") << mode_t(077);
    }
    void modesAreExact() {
        QFETCH(mode_t, mask);
        Place place;
        const mode_t saved = umask(mask);
        const auto restore = qScopeGuard([saved] { umask(saved); });
        const ExtractionResult result = ExtractFiles(FullStore(), place.chosen, Everything);
        QVERIFY(result.Succeeded());

        const QString installation = place.InChosen(Installation);
        QMap<QString, mode_t> modes;
        for (const QString& entry : Snapshot(installation).keys())
            modes[entry] = ModeOf(installation + '/' + entry);
        QMap<QString, mode_t> expected{{"SE", 0755}, {"MCV Files", 0755}, {"manual", 0755}};
        for (const EmbeddedFile& file : FilesToWrite(Everything))
            expected[file.Target] = file.Kind == FileKind::Program ? 0755 : 0644;
        QCOMPARE(modes, expected);
        QCOMPARE(ModeOf(installation), mode_t(0755));
        QCOMPARE(QFileInfo(result.Program.Path).ownerId(), geteuid());
    }

    // The program is started only if it is still the very file written: a copy renamed over it,
    // a change in place, opened modes, another owner, a link or nothing at all is told apart.
    void changedProgramIsTold_data() {
        QTest::addColumn<Change>("change");
        QTest::addRow("untouched") << Change::None;
        QTest::addRow("replaced by a copy") << Change::ReplacedByACopy;
        QTest::addRow("rewritten in place") << Change::RewrittenInPlace;
        QTest::addRow("opened to all") << Change::OpenedToAll;
        QTest::addRow("given to another user") << Change::GivenToAnotherUser;
        QTest::addRow("link to a copy") << Change::LinkToACopy;
        QTest::addRow("removed") << Change::Removed;
    }
    void changedProgramIsTold() {
        QFETCH(Change, change);
        if (change == Change::GivenToAnotherUser && geteuid() != 0)
            QSKIP("only root can give a file to another user");
        Place place;
        const ExtractionResult result = ExtractFiles(FullStore(), place.chosen, FileSelection{});
        QVERIFY(result.Succeeded());
        const QString program = result.Program.Path;
        const QString copy = place.base + "/copy";
        QVERIFY(QFile::copy(program, copy));
        SetMode(copy, 0755);
        switch (change) {
        case Change::None:
            break;
        case Change::ReplacedByACopy:
            QVERIFY(std::rename(QFile::encodeName(copy).constData(),
                                QFile::encodeName(program).constData()) == 0);
            break;
        case Change::RewrittenInPlace: {
            QFile file(program);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() - 1));
            QVERIFY(file.write("!") == 1);
            break;
        }
        case Change::OpenedToAll:
            SetMode(program, 0777);
            break;
        case Change::GivenToAnotherUser:
            GiveToNobody(program);
            SetMode(program, 0755);
            break;
        case Change::LinkToACopy:
            QVERIFY(QFile::remove(program));
            QVERIFY(QFile::link(copy, program));
            break;
        case Change::Removed:
            QVERIFY(QFile::remove(program));
            break;
        }
        QCOMPARE(StillAsWritten(result.Program), change == Change::None);
    }

    // A folder that someone opened to all between two installations is refused, and taken again
    // once it is closed; a refusal changes nothing installed before.
    void refusalComesAndGoesWithTheFolder() {
        Place place;
        const QString installation = place.InChosen(Installation);
        QVERIFY(ExtractFiles(FullStore(), place.chosen, Everything).Succeeded());
        SetMode(installation + "/SE", 0777);
        const QMap<QString, QByteArray> installed = Snapshot(place.base);

        const ExtractionResult refused = ExtractFiles(FullStore(5000), place.chosen, Everything);
        QCOMPARE(refused.Refusal, RefusalText(installation + "/SE", FolderVerdict::WritableByOthers));
        QCOMPARE(Snapshot(place.base), installed);

        SetMode(installation + "/SE", 0755);
        const MemoryResourceStore longer = FullStore(5000);
        const ExtractionResult again = ExtractFiles(longer, place.chosen, Everything);
        QVERIFY(again.Succeeded());
        QCOMPARE(ReadBytes(installation + "/SE/skip_item.wav"), longer.Read("SOUNDS", "SKIP_SE").value());
        QVERIFY(StillAsWritten(again.Program));
    }

    // Installations in between random changes of the folders: some opened to all and closed
    // again, links planted at file names, subfolders swapped for links and the links removed.
    // A model says which folder must be refused first; a refusal changes nothing at all, and a
    // success leaves every selected file whole, real and with its mode, the victim untouched
    // and no temporary file behind. INSTALL_STEPS and INSTALL_SEED run it longer or elsewhere.
    void randomChangesBetweenInstallations() {
        const int steps = qEnvironmentVariableIntValue("INSTALL_STEPS") > 0
                              ? qEnvironmentVariableIntValue("INSTALL_STEPS")
                              : 400;
        const quint32 seed = qEnvironmentVariableIsSet("INSTALL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("INSTALL_SEED"))
                                 : 20261213;
        QRandomGenerator random(seed);
        Place place;
        const QString installation = place.InChosen(Installation);
        const QString victimFolder = place.base + "/victim";
        const QStringList subfolders{"SE", "MCV Files"};
        const QList<EmbeddedFile> allFiles = FilesToWrite(Everything);

        // The model: which folders exist as real folders, which of them are open to all, which
        // subfolders are links.
        bool installed = false;
        QSet<QString> open;   // "chosen", "", "SE", "MCV Files" ("" the installation folder)
        QSet<QString> linked; // subfolders that are links
        QSet<QString> made;   // subfolders that exist as real folders
        const auto folderPath = [&](const QString& folder) {
            return folder == "chosen" ? place.chosen
                   : folder.isEmpty() ? installation
                                      : installation + '/' + folder;
        };
        const auto expectedRefusal = [&](const FileSelection& selection) {
            if (open.contains("chosen"))
                return RefusalText(place.chosen, FolderVerdict::WritableByOthers);
            if (installed && open.contains(QString()))
                return RefusalText(installation, FolderVerdict::WritableByOthers);
            for (const EmbeddedFile& file : FilesToWrite(selection)) {
                const QString folder = file.Target.contains('/') ? file.Target.section('/', 0, 0) : QString();
                if (linked.contains(folder))
                    return RefusalText(folderPath(folder), FolderVerdict::Link);
                if (made.contains(folder) && open.contains(folder))
                    return RefusalText(folderPath(folder), FolderVerdict::WritableByOthers);
            }
            return QString();
        };

        for (int step = 0; step < steps; ++step) {
            const QString context = QString("seed %1, step %2").arg(seed).arg(step);
            switch (random.bounded(6)) {
            case 0:
            case 1: { // install
                const FileSelection selection{random.bounded(2) == 0, random.bounded(2) == 0,
                                              random.bounded(2) == 0, random.bounded(2) == 0};
                const MemoryResourceStore store = FullStore(int(random.bounded(3000)));
                const QString refusal = expectedRefusal(selection);
                const QMap<QString, QByteArray> before = Snapshot(place.base);
                const ExtractionResult result = ExtractFiles(store, place.chosen, selection);
                QVERIFY2(result.Refusal == refusal, qPrintable(context + ": " + result.Refusal));
                if (!refusal.isEmpty()) {
                    QVERIFY2(Snapshot(place.base) == before, qPrintable(context));
                    break;
                }
                QVERIFY2(result.FailedFiles.isEmpty(),
                         qPrintable(context + ": " + result.FailedFiles.join(", ")));
                installed = true;
                for (const EmbeddedFile& file : FilesToWrite(selection)) {
                    const QString path = installation + '/' + file.Target;
                    QVERIFY2(!QFileInfo(path).isSymLink(), qPrintable(context + ": " + path));
                    QVERIFY2(ReadBytes(path) == store.Read(file.Type, file.Name).value(),
                             qPrintable(context));
                    QVERIFY2(ModeOf(path) == (file.Kind == FileKind::Program ? 0755 : 0644),
                             qPrintable(context));
                    if (file.Target.contains('/'))
                        made.insert(file.Target.section('/', 0, 0));
                }
                QVERIFY2(StillAsWritten(result.Program), qPrintable(context));
                break;
            }
            case 2: { // a folder is opened to all, or closed again
                QStringList existing{"chosen"};
                if (installed)
                    existing << QString();
                for (const QString& folder : subfolders)
                    if (made.contains(folder))
                        existing << folder;
                const QString folder = existing[random.bounded(int(existing.size()))];
                const bool opening = !open.contains(folder);
                SetMode(folderPath(folder), opening ? 0777 : 0755);
                if (opening)
                    open.insert(folder);
                else
                    open.remove(folder);
                break;
            }
            case 3: { // a link to the victim at a file's name in a real folder
                const EmbeddedFile& file = allFiles[random.bounded(int(allFiles.size()))];
                const QString folder = file.Target.contains('/') ? file.Target.section('/', 0, 0) : QString();
                if (!installed || (!folder.isEmpty() && !made.contains(folder)))
                    break;
                const QString path = installation + '/' + file.Target;
                QFile::remove(path);
                QVERIFY2(QFile::link(place.victim, path), qPrintable(context));
                break;
            }
            case 4: { // a subfolder swapped for a link to the victim's folder
                const QString folder = subfolders[random.bounded(int(subfolders.size()))];
                if (!made.contains(folder))
                    break;
                QVERIFY2(QDir(folderPath(folder)).removeRecursively(), qPrintable(context));
                QVERIFY2(QFile::link(victimFolder, folderPath(folder)), qPrintable(context));
                made.remove(folder);
                open.remove(folder);
                linked.insert(folder);
                break;
            }
            case 5: { // a subfolder link removed
                const QString folder = subfolders[random.bounded(int(subfolders.size()))];
                if (linked.remove(folder))
                    QVERIFY2(QFile::remove(folderPath(folder)), qPrintable(context));
                break;
            }
            }
            QCOMPARE(ReadBytes(place.victim), VictimBytes);
            QCOMPARE(QDir(victimFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"passwd"});
            for (const QString& entry : Snapshot(place.chosen).keys())
                QVERIFY2(!entry.section('/', -1).startsWith('.'), qPrintable(context + ": " + entry));
        }
    }
};

QTEST_GUILESS_MAIN(tst_InstallSafety)
#include "tst_InstallSafety.moc"
