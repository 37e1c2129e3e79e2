// The settings store on INI files: persistence, sections, and deletes that report misses.
#include "IniSettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class tst_IniSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void storesAndDeletes() {
        QTemporaryDir folder;
        {
            IniSettingsStore store(folder.path());
            store.Save("MCVeltrom", "General", "AskOnExit", "0");
            store.Save("MCVeltrom", "General", "ShowTipsStartup", "1");
            store.Save("MCVeltrom", "Misc", "PassLastTry", "3600.25");
        }
        IniSettingsStore store(folder.path()); // a new run reads what the last one saved
        QVERIFY(QFile::exists(folder.filePath("MCVeltrom/MCVeltrom.ini")));
        QCOMPARE(store.Get("MCVeltrom", "General", "AskOnExit", "1"), QString("0"));
        QCOMPARE(store.Get("MCVeltrom", "General", "Missing", "dflt"), QString("dflt"));
        const SettingPairs general{{"AskOnExit", "0"}, {"ShowTipsStartup", "1"}};
        QCOMPARE(store.GetAll("MCVeltrom", "General"), general);
        QVERIFY(store.GetAll("MCVeltrom", "Options").isEmpty());

        QVERIFY(store.DeleteKey("MCVeltrom", "Misc", "PassLastTry"));
        QVERIFY(!store.DeleteKey("MCVeltrom", "Misc", "PassLastTry"));
        QVERIFY(store.DeleteSection("MCVeltrom", "General"));
        QVERIFY(!store.DeleteSection("MCVeltrom", "General"));
        QVERIFY(store.GetAll("MCVeltrom", "General").isEmpty());

        store.Save("MCVeltrom", "Options", "ShuffleSlots", "0");
        QVERIFY(store.DeleteAll("MCVeltrom"));
        QVERIFY(!store.DeleteAll("MCVeltrom"));
        QCOMPARE(store.Get("MCVeltrom", "Options", "ShuffleSlots", "1"), QString("1"));
    }

    void valuesKeepTheirText() {
        QTemporaryDir folder;
        IniSettingsStore store(folder.path());
        const QString odd = QString::fromUtf8("a=b; [c] \"d\" é, e");
        store.Save("MCVeltrom", "General", "Odd", odd);
        QCOMPARE(IniSettingsStore(folder.path()).Get("MCVeltrom", "General", "Odd", {}), odd);
    }
};

QTEST_GUILESS_MAIN(tst_IniSettingsStore)
#include "tst_IniSettingsStore.moc"
