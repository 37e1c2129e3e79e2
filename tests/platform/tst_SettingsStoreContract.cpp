// One contract for both settings stores: the INI store the program uses and the in-memory store
// the other tests run on. Every case runs against each, so a test passing on the memory store
// proves something the real store also does.
#include "Fakes.h"
#include "IniSettingsStore.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

// Selects which SettingsStore a data row runs against.
enum class StoreKind { Ini, Memory };
Q_DECLARE_METATYPE(StoreKind)

namespace {
// Pairs are ordered by key and then by value, so results holding more than one key can be compared
// without relying on the order GetAll returns them in.
SettingPairs Sorted(SettingPairs pairs) {
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void AddStoreColumn() {
    QTest::addColumn<StoreKind>("kind");
}

// Adds the row for each store, named "<store>: <name>".
template <typename... Values> void AddRows(const char* name, Values... values) {
    // The fold expression streams the kind and then each value into the new row; called with a
    // name alone, as in AddRows("apart"), each row holds only the kind. Each call adds two rows,
    // such as "ini: plain" and "memory: plain".
    for (const StoreKind kind : {StoreKind::Ini, StoreKind::Memory})
        ((QTest::addRow("%s: %s", kind == StoreKind::Ini ? "ini" : "memory", name) << kind) << ... << values);
}
} // namespace

class tst_SettingsStoreContract : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    // Owned here and replaced by Make and Reopened; cleanup destroys it before the temporary home
    // it writes into.
    std::unique_ptr<SettingsStore> m_store;
    // Remembered so that Reopened knows whether there are files to reopen.
    StoreKind m_kind = StoreKind::Memory;

    // The INI store on its default folder, which the temporary home stands in for.
    SettingsStore& Make(StoreKind kind) {
        m_kind = kind;
        if (kind == StoreKind::Ini)
            m_store = std::make_unique<IniSettingsStore>();
        else
            m_store = std::make_unique<MemorySettingsStore>();
        return *m_store;
    }
    // What a later run of the program finds: a new INI store on the same files.
    SettingsStore& Reopened() {
        // The memory store is returned unchanged, since a new one would start empty and could not
        // stand for a later run.
        if (m_kind == StoreKind::Ini)
            m_store = std::make_unique<IniSettingsStore>();
        return *m_store;
    }

private slots:
    // Each test function, and each row of it, gets a new empty home; HOME and XDG_CONFIG_HOME
    // point the INI store's default folder into it, so no case sees another's saves.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath("config")));
    }
    // The store goes first so that it is gone before its folder is deleted.
    void cleanup() {
        m_store.reset();
        m_home.reset();
    }

    // The values hold characters that an INI file treats specially (equals signs, semicolons,
    // commas, quotes, line breaks, leading and trailing spaces, brackets, "@" and "#"), and the
    // keys include spaces, a slash, percent signs and non-ASCII letters.
    void savedTextReadsBackWhole_data() {
        AddStoreColumn();
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        AddRows("plain", QString("AskOnExit"), QString("0"));
        AddRows("equals sign", QString("Formula"), QString("a=b=c"));
        AddRows("semicolon", QString("List"), QString("a;b; c"));
        AddRows("slashes", QString("LastFolder"), QString("/home/user/My Quizzes\\old"));
        AddRows("comma", QString("Pair"), QString("one, two"));
        AddRows("non-ASCII", QString("Title"), QString::fromUtf8("Größe – ō ÿ 日本"));
        AddRows("empty value", QString("Blank"), QString());
        AddRows("spaces round the value", QString("Padded"), QString("  both ends  "));
        AddRows("line break and quotes", QString("Note"), QString("first\r\nsecond \"quoted\""));
        AddRows("brackets and at sign", QString("Odd"), QString("@[General] #x"));
        AddRows("key with spaces", QString("Last Folder Used"), QString("x"));
        // A slash in a key must leave it one key of the "Options" section, and not make it a key
        // of a deeper section.
        AddRows("key with a slash", QString("Filter/Import"), QString("*.gift"));
        AddRows("key with percent signs", QString("%2F 100%"), QString("1"));
        AddRows("non-ASCII key", QString::fromUtf8("Schlüssel"), QString("1"));
    }
    void savedTextReadsBackWhole() {
        QFETCH(StoreKind, kind);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Make(kind).Save("App", "Options", key, value);
        SettingsStore& store = Reopened();
        QCOMPARE(store.Get("App", "Options", key, "default"), value);
        // GetAll must hold only the saved pair, so the key was stored under its own name and not
        // split or escaped into something else.
        QCOMPARE(store.GetAll("App", "Options"), SettingPairs({{key, value}}));
        // DeleteKey answers true because the key was there, and the next Get falls back to the
        // default.
        QVERIFY(store.DeleteKey("App", "Options", key));
        QCOMPARE(store.Get("App", "Options", key, "default"), QString("default"));
    }

    void missingGivesTheDefault_data() {
        AddStoreColumn();
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        AddRows("other application", QString("Other"), QString("General"), QString("Sound"));
        AddRows("other section", QString("App"), QString("Options"), QString("Sound"));
        AddRows("other key", QString("App"), QString("General"), QString("Volume"));
        // Keys are matched by exact letter case, so "sound" does not find "Sound".
        AddRows("key of another letter case", QString("App"), QString("General"), QString("sound"));
    }
    void missingGivesTheDefault() {
        QFETCH(StoreKind, kind);
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, key);
        SettingsStore& store = Make(kind);
        QCOMPARE(store.Get(application, section, key, "dflt"), QString("dflt"));
        // Without a default, a missing key reads as an empty string.
        QCOMPARE(store.Get(application, section, key), QString());
        // Saving first shows that the default comes from the name not matching, not merely from an
        // empty store.
        store.Save("App", "General", "Sound", "1");
        QCOMPARE(store.Get(application, section, key, "dflt"), QString("dflt"));
    }

    void overwriteKeepsOneEntry_data() {
        AddStoreColumn();
        AddRows("overwrite");
    }
    void overwriteKeepsOneEntry() {
        QFETCH(StoreKind, kind);
        SettingsStore& store = Make(kind);
        store.Save("App", "General", "Sound", "1");
        store.Save("App", "General", "Tips", "1");
        store.Save("App", "General", "Sound", "0");
        // Saving an empty value keeps the key with empty text rather than deleting it, so "Tips"
        // is still listed with "".
        store.Save("App", "General", "Tips", "");
        // The INI store writes under the temporary home, never the user's own.
        QCOMPARE(QFile::exists(m_home->filePath("config/App/App.ini")), kind == StoreKind::Ini);
        // After "Sound" and "Tips" are each saved twice, the store still holds one entry per key,
        // with the last value saved.
        QCOMPARE(Sorted(Reopened().GetAll("App", "General")), SettingPairs({{"Sound", "0"}, {"Tips", ""}}));
    }

    // Each section and each application holds only its own keys.
    void sectionsAndApplicationsKeptApart_data() {
        AddStoreColumn();
        AddRows("apart");
    }
    void sectionsAndApplicationsKeptApart() {
        QFETCH(StoreKind, kind);
        SettingsStore& store = Make(kind);
        store.Save("App", "General", "Sound", "general");
        store.Save("App", "Options", "Sound", "options");
        store.Save("App", "Options", "Shuffle", "1");
        store.Save("Other", "General", "Sound", "other");
        // "Options/Sub" is a section of its own: GetAll of "Options" does not list its key, and
        // deleting "Options" leaves it in place.
        store.Save("App", "Options/Sub", "Sound", "sub");
        SettingsStore& reopened = Reopened();
        QCOMPARE(reopened.GetAll("App", "General"), SettingPairs({{"Sound", "general"}}));
        QCOMPARE(Sorted(reopened.GetAll("App", "Options")),
                 SettingPairs({{"Shuffle", "1"}, {"Sound", "options"}}));
        QCOMPARE(reopened.GetAll("Other", "General"), SettingPairs({{"Sound", "other"}}));
        QVERIFY(reopened.GetAll("Other", "Options").isEmpty());

        QCOMPARE(reopened.GetAll("App", "Options/Sub"), SettingPairs({{"Sound", "sub"}}));

        QVERIFY(reopened.DeleteSection("App", "Options"));
        QCOMPARE(reopened.Get("App", "General", "Sound"), QString("general"));
        QCOMPARE(reopened.Get("App", "Options/Sub", "Sound"), QString("sub"));
        // DeleteAll empties one application only, so "Other" keeps its value.
        QVERIFY(reopened.DeleteAll("App"));
        QCOMPARE(reopened.Get("Other", "General", "Sound"), QString("other"));
    }

    // Steps "save|get|key|section|all" with their arguments; get names the text it expects
    // ("-" for the default) and each delete whether something was there.
    void deletesTellWhetherSomethingWasThere_data() {
        AddStoreColumn();
        QTest::addColumn<QStringList>("steps");
        // Each step names the section and key in the "App" application; for example "key S k 0"
        // means DeleteKey("App", "S", "k") must answer false, and "get S k v" means the text read
        // must be "v", the value every save writes.
        AddRows("nothing saved", QStringList{"key S k 0", "section S 0", "all 0"});
        AddRows("key deleted twice", QStringList{"save S k", "key S k 1", "key S k 0", "get S k -"});
        AddRows("key of another section", QStringList{"save S k", "key T k 0", "get S k v", "key S k 1"});
        AddRows("a missed delete leaves nothing behind", QStringList{"key S k 0", "section S 0", "all 0"});
        // While "b" is left, deleting section S answers 1; once "a" is saved again and then
        // deleted, S has no keys and the delete answers 0, so a section whose last key is gone
        // counts as absent.
        AddRows("last key gone, the section is gone",
                QStringList{"save S a", "save S b", "key S a 1", "section S 1", "save S a", "key S a 1",
                            "section S 0"});
        // Once every key of every section is deleted, DeleteAll finds nothing and answers false.
        AddRows("every key gone, nothing left",
                QStringList{"save S a", "save T b", "key S a 1", "key T b 1", "all 0"});
        AddRows("section deleted twice", QStringList{"save S a", "save S b", "save T a", "section S 1",
                                                     "section S 0", "get S a -", "get T a v"});
        AddRows("all deleted twice", QStringList{"save S a", "all 1", "all 0", "get S a -", "section S 0"});
        AddRows("saved again after all", QStringList{"save S a", "all 1", "save S b", "get S b v", "all 1"});
    }
    void deletesTellWhetherSomethingWasThere() {
        QFETCH(StoreKind, kind);
        QFETCH(QStringList, steps);
        SettingsStore& store = Make(kind);
        for (const QString& step : steps) {
            const QStringList word = step.split(' ');
            const QString& what = word[0];
            // For "save" and "get" the last word is not a delete answer; answered starts equal to
            // expected, so the check below always passes for those steps.
            const bool expected = word.last() == "1";
            bool answered = expected;
            if (what == "save")
                store.Save("App", word[1], word[2], "v");
            else if (what == "get")
                QCOMPARE(store.Get("App", word[1], word[2], "-"), word[3]);
            else if (what == "key")
                answered = store.DeleteKey("App", word[1], word[2]);
            else if (what == "section")
                answered = store.DeleteSection("App", word[1]);
            else if (what == "all")
                answered = store.DeleteAll("App");
            // The step text is the failure message, so a failing row names the step that went
            // wrong.
            QVERIFY2(answered == expected, qPrintable(step));
        }
    }

    // Long seeded runs of random calls, the INI store and the memory store side by side: every
    // answer of one is the answer of the other.
    void bothStoresAnswerAlike_data() {
        // Fixed seeds make each run repeat the same calls, so a difference between the stores can
        // be reproduced.
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 7u, 2024u, 31337u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void bothStoresAnswerAlike() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // The INI store writes into the temporary home set by init.
        IniSettingsStore ini;
        MemorySettingsStore memory;
        // The name lists are short so that calls often hit the same key and section; the values
        // include empty text and INI special characters, and "Options/Misc" is a section nested
        // under "Options".
        const QStringList applications{"App", "Other"}, sections{"General", "Options", "Options/Misc"},
            keys{"Sound", "Last Folder", "Tips"}, values{"0", "", "a=b; c/d", QString::fromUtf8("é")};
        const auto pick = [&random](const QStringList& from) { return from[random.bounded(from.size())]; };
        for (int step = 0; step < 300; ++step) {
            const QString application = pick(applications), section = pick(sections), key = pick(keys);
            const QString call = QString("step %1: %2/%3/%4").arg(step).arg(application, section, key);
            // Of the six cases, 0 and 1 save, so saves make up two steps in six; case 4 deletes
            // everything only one time in four, about one step in 24, so the stores seldom become
            // empty.
            switch (random.bounded(6)) {
            case 0:
            case 1: {
                const QString value = pick(values);
                ini.Save(application, section, key, value);
                memory.Save(application, section, key, value);
                break;
            }
            case 2:
                QVERIFY2(ini.DeleteKey(application, section, key) ==
                             memory.DeleteKey(application, section, key),
                         qPrintable(call));
                break;
            case 3:
                QVERIFY2(ini.DeleteSection(application, section) ==
                             memory.DeleteSection(application, section),
                         qPrintable(call));
                break;
            case 4:
                if (random.bounded(4) == 0)
                    QVERIFY2(ini.DeleteAll(application) == memory.DeleteAll(application), qPrintable(call));
                break;
            case 5:
                QCOMPARE(ini.Get(application, section, key, "-"), memory.Get(application, section, key, "-"));
                break;
            }
            // After every step, whatever the call was, both stores must list the same contents for
            // the section just used.
            QCOMPARE(Sorted(ini.GetAll(application, section)), Sorted(memory.GetAll(application, section)));
        }
    }
};

// The test needs no GUI, so it runs without creating a QApplication.
QTEST_GUILESS_MAIN(tst_SettingsStoreContract)
#include "tst_SettingsStoreContract.moc"
