// The shared helpers that need no window.
#include "AppPaths.h"
#include "Fakes.h"
#include "Helpers.h"
#include "SoundEffects.h"

#include <QTest>

class tst_Helpers : public QObject {
    Q_OBJECT
private slots:
    void trimField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("trimmed");
        // Every NUL is dropped wherever it stands, and only spaces are trimmed at both ends. So
        // "a\0b" gives "ab", and a leading tab stays.
        QTest::addRow("only NULs") << QString(5, QChar(0)) << "";
        QTest::addRow("only blanks") << "     "
                                     << "";
        QTest::addRow("word in blanks then NULs") << QString("  word  ") + QString(3, QChar(0)) << "word";
        QTest::addRow("NUL inside") << QString("a") + QChar(0) + "b"
                                    << "ab";
        QTest::addRow("tab is not a blank") << "\tword "
                                            << "\tword";
    }
    void trimField() {
        QFETCH(QString, field);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimField(field), trimmed);
    }

    void formatDuration_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // The fraction is dropped rather than rounded, so 59.9 s shows 00:59. Hours appear from
        // 3600 s on and wrap at a day: 90000 s is 25 h and shows 01:00:00, while 86400 s falls
        // back to 00:00.
        QTest::addRow("under a minute") << 59.9 << "00:59";
        QTest::addRow("quarter hour") << 900.0 << "15:00";
        QTest::addRow("one hour") << 3600.0 << "01:00:00";
        QTest::addRow("hours wrap at a day") << 90000.0 << "01:00:00";
        QTest::addRow("whole day") << 86400.0 << "00:00";
    }
    void formatDuration() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(FormatDuration(seconds), text);
    }

    void soundEffects() {
        RecordingSoundPlayer player;
        const AppPaths paths("/opt/veltrom");
        // With sounds switched off nothing is played. Switched on, the path is the program folder,
        // then "SE/", then the effect's file name.
        PlaySoundEffect(player, false, paths, SoundEffect::CorrectAnswer);
        QVERIFY(player.played.isEmpty());
        PlaySoundEffect(player, true, paths, SoundEffect::SkipItem);
        QCOMPARE(player.played, QStringList{"/opt/veltrom/SE/skip_item.wav"});
    }

    void titleFallsBackToTheProgramTitle() {
        ScriptedMessages messages;
        // A box without its own title gets the program title.
        messages.ShowMessage("Hello");
        messages.ShowMessage("Hello", MsgIcon::Information, MsgButtons::OK, "Own title");
        QCOMPARE(messages.shown[0].title, QString("Zuzezuza Zazudi Veltrom"));
        QCOMPARE(messages.shown[1].title, QString("Own title"));
    }
};

QTEST_GUILESS_MAIN(tst_Helpers)
#include "tst_Helpers.moc"
