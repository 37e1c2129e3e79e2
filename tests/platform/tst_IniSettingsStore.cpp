// The settings store on INI files: persistence, sections, and deletes that report misses.
#include "IniSettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Which entry the test puts at the settings path: Fifo makes the FIFO at the path itself,
// LinkToFifo makes it beside the path and links the path to it, and Folder makes a directory
// there.
enum class SettingsFile { Fifo, LinkToFifo, Folder };

class tst_IniSettingsStore : public QObject {
    Q_OBJECT
private slots:
    // Such a file would block or never end if read: every operation leaves it alone at once and
    // the program runs on its defaults.
    void fileThatIsNotRegularIsLeftAlone_data() {
        QTest::addColumn<SettingsFile>("kind");
        QTest::newRow("fifo") << SettingsFile::Fifo;
        // A link to a device would do, but a store that wrongly wrote through it would replace
        // the device for the whole system when run as root.
        QTest::newRow("link to a fifo") << SettingsFile::LinkToFifo;
        QTest::newRow("folder") << SettingsFile::Folder;
    }
    void fileThatIsNotRegularIsLeftAlone() {
        QFETCH(SettingsFile, kind);
        QTemporaryDir folder;
        IniSettingsStore store(folder.path());
        // With nothing at the path yet the file counts as usable, so the refusal checked further
        // down comes only from the entry placed here.
        QVERIFY(store.FileUsable("MCVeltrom"));
        // The store keeps a program's settings in `<folder>/MCVeltrom/MCVeltrom.ini`, so the
        // subfolder is made by hand to hold the odd entry.
        QVERIFY(QDir(folder.path()).mkdir("MCVeltrom"));
        const QString path = folder.filePath("MCVeltrom/MCVeltrom.ini");
        const QString fifo = kind == SettingsFile::Fifo ? path : folder.filePath("fifo");
        if (kind != SettingsFile::Folder)
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == SettingsFile::LinkToFifo)
            QVERIFY(QFile::link(fifo, path));
        if (kind == SettingsFile::Folder)
            QVERIFY(QDir().mkdir(path));
        // Taken before any operation so the checks below can show that no save or delete replaced
        // the entry with a regular file or removed the link.
        const QFileInfo before(path);

        QVERIFY(!store.FileUsable("MCVeltrom"));
        // Reading gives back the default at once instead of blocking on the FIFO.
        QCOMPARE(store.Get("MCVeltrom", "General", "AskOnExit", "1"), QString("1"));
        QVERIFY(store.GetAll("MCVeltrom", "General").isEmpty());
        // Save reports nothing; its effect shows only in the kind of entry afterwards and in the
        // last Get still giving the default.
        store.Save("MCVeltrom", "General", "AskOnExit", "0");
        // A delete that cannot reach the file reports false, just as one that misses does.
        QVERIFY(!store.DeleteKey("MCVeltrom", "General", "AskOnExit"));
        QVERIFY(!store.DeleteSection("MCVeltrom", "General"));
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(store.Get("MCVeltrom", "General", "AskOnExit", "1"), QString("1"));
    }

    void storesAndDeletes() {
        QTemporaryDir folder;
        {
            IniSettingsStore store(folder.path());
            // The first store lives only in this block, so what the second one reads must have
            // reached the file.
            store.Save("MCVeltrom", "General", "AskOnExit", "0");
            store.Save("MCVeltrom", "General", "ShowTipsStartup", "1");
            store.Save("MCVeltrom", "Misc", "PassLastTry", "3600.25");
        }
        IniSettingsStore store(folder.path()); // a new run reads what the last one saved
        QVERIFY(QFile::exists(folder.filePath("MCVeltrom/MCVeltrom.ini")));
        QCOMPARE(store.Get("MCVeltrom", "General", "AskOnExit", "1"), QString("0"));
        // A key absent from an existing section also yields the given default.
        QCOMPARE(store.Get("MCVeltrom", "General", "Missing", "dflt"), QString("dflt"));
        const SettingPairs general{{"AskOnExit", "0"}, {"ShowTipsStartup", "1"}};
        QCOMPARE(store.GetAll("MCVeltrom", "General"), general);
        QVERIFY(store.GetAll("MCVeltrom", "Options").isEmpty());

        QVERIFY(store.DeleteKey("MCVeltrom", "Misc", "PassLastTry"));
        // Deleting the same key twice shows that deletes tell whether anything was there: true the
        // first time, false the second.
        QVERIFY(!store.DeleteKey("MCVeltrom", "Misc", "PassLastTry"));
        QVERIFY(store.DeleteSection("MCVeltrom", "General"));
        QVERIFY(!store.DeleteSection("MCVeltrom", "General"));
        QVERIFY(store.GetAll("MCVeltrom", "General").isEmpty());

        store.Save("MCVeltrom", "Options", "ShuffleSlots", "0");
        // DeleteAll clears every section of the program, including Options saved just above; with
        // nothing left, a second call returns false.
        QVERIFY(store.DeleteAll("MCVeltrom"));
        QVERIFY(!store.DeleteAll("MCVeltrom"));
        QCOMPARE(store.Get("MCVeltrom", "Options", "ShuffleSlots", "1"), QString("1"));
    }

    void valuesKeepTheirText() {
        QTemporaryDir folder;
        IniSettingsStore store(folder.path());
        // The text holds '=', ';', brackets, quotes, a comma and non-ASCII, all of which mean
        // something in INI syntax, and a fresh store must read it back unchanged.
        const QString odd = QString::fromUtf8("a=b; [c] \"d\" é, e");
        store.Save("MCVeltrom", "General", "Odd", odd);
        QCOMPARE(IniSettingsStore(folder.path()).Get("MCVeltrom", "General", "Odd", {}), odd);
    }
};

QTEST_GUILESS_MAIN(tst_IniSettingsStore)
#include "tst_IniSettingsStore.moc"
