// The installer's file map: which files the boxes select, where they land (where the program
// looks for them), the installation folder, and the disk space figure with its KB text.
#include "DatabaseFolder.h"
#include "GradeTable.h"
#include "MemoryResourceStore.h"
#include "SetupFiles.h"
#include "SoundEffects.h"
#include "Tips.h"

#include <QTest>

// Registers FileSelection as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(FileSelection)

namespace {

// Listed in the order FilesToWrite is expected to produce them, which the comparison in
// boxesSelectTheFiles checks exactly.
const QStringList SoundTargets{"SE/correct_answer.wav",  "SE/wrong_answer.wav", "SE/lifeline1_click.wav",
                               "SE/lifeline2_click.wav", "SE/skip_item.wav",    "SE/voice_result.wav"};

// The manual goes with the program whatever the boxes say, right after it and its module.
QStringList ProgramTargets() {
    // The program first, then its sound module, then each manual page under manual/ in
    // ManualFiles() order.
    QStringList targets{"MC Veltrom", "veltrom-sound.so"};
    for (const QString& page : ManualFiles())
        targets.append("manual/" + page);
    return targets;
}

// Sets each box by name, so the result does not depend on FileSelection's field order.
FileSelection Select(bool sounds, bool database, bool tips, bool gradeTable) {
    FileSelection selection;
    selection.Sounds = sounds;
    selection.SampleDatabase = database;
    selection.Tips = tips;
    selection.GradeTable = gradeTable;
    return selection;
}

QStringList Targets(const QList<EmbeddedFile>& files) {
    QStringList targets;
    for (const EmbeddedFile& file : files)
        targets.append(file.Target);
    return targets;
}

} // namespace

class tst_SetupFiles : public QObject {
    Q_OBJECT
private slots:
    void boxesSelectTheFiles_data() {
        QTest::addColumn<FileSelection>("selection");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<qint64>("bytes"); // MAIN 100, DB 200, TIPOFDAY 400, SCORE_MARKS 800, sounds 100800,
                                           // SOUND_MODULE 102400, the manual ManualBytes()
        const qint64 program = 100 + 102400 + ManualBytes();

        // FileSelection{} turns on sounds, database and tips, but not the grade table. Worked: 100
        // + 102400 + 100800 + 200 + 400 = 203900 bytes, plus ManualBytes().
        QTest::addRow("default boxes")
            << FileSelection{}
            << ProgramTargets() + SoundTargets + QStringList{"MCV Files/db_vezuder.mcv", "TIPOFDAY.TIP"}
            << program + 100800 + 200 + 400;
        // 102500 + 200 + 400 = 103100 bytes plus the manual; the sounds' 100800 drops out.
        QTest::addRow("sounds off") << Select(false, true, true, false)
                                    << ProgramTargets() +
                                           QStringList{"MCV Files/db_vezuder.mcv", "TIPOFDAY.TIP"}
                                    << program + 200 + 400;
        // With every box off, the program, its module and the manual are still written and
        // counted.
        QTest::addRow("program only") << Select(false, false, false, false) << ProgramTargets() << program;
        // The grade table adds score_marks.dat at the end, and 800 bytes, for 204700 plus the
        // manual.
        QTest::addRow("everything") << Select(true, true, true, true)
                                    << ProgramTargets() + SoundTargets +
                                           QStringList{"MCV Files/db_vezuder.mcv", "TIPOFDAY.TIP",
                                                       "score_marks.dat"}
                                    << program + 100800 + 200 + 400 + 800;
    }
    void boxesSelectTheFiles() {
        QFETCH(FileSelection, selection);
        QFETCH(QStringList, targets);
        QFETCH(qint64, bytes);

        const QList<EmbeddedFile> files = FilesToWrite(selection);
        QCOMPARE(Targets(files), targets);
        // Only the first file, the program, is of kind Program; every later one must be Data.
        QCOMPARE(files.first().Kind, FileKind::Program);
        for (const EmbeddedFile& file : files.sliced(1))
            QCOMPARE(file.Kind, FileKind::Data);
        // The byte figure comes from the sizes in FullStore(), matching the numbers in the column
        // comment above.
        QCOMPARE(RequiredBytes(FullStore(), selection), bytes);
    }

    // Resources absent from the store add zero instead of failing.
    void resourcesMissingFromTheStoreCountNothing() {
        MemoryResourceStore store;
        store.Put("files", "main", QByteArray(700, 'x')); // names are matched in any case
        // The lowercase "files/main" counts as MAIN's 700 bytes; every other selected resource is
        // missing and adds nothing.
        QCOMPARE(RequiredBytes(store, Select(true, true, true, true)), 700);
        QCOMPARE(RequiredBytes(MemoryResourceStore(), FileSelection{}), 0);
    }

    // Each file lands where the program reads it.
    void targetsAreWhereTheProgramLooks() {
        // All four boxes are on, so every optional file is present to be looked up.
        const QStringList targets = Targets(FilesToWrite(Select(true, true, true, true)));
        QVERIFY(targets.contains(QString(DatabaseFolderName) + "/db_vezuder.mcv"));
        QVERIFY(targets.contains(TipsFileName));
        QVERIFY(targets.contains(GradeTableFileName));
        // This enum order differs from the target order (skip before voice), but only membership
        // is checked here.
        for (SoundEffect effect :
             {SoundEffect::CorrectAnswer, SoundEffect::WrongAnswer, SoundEffect::Lifeline1Click,
              SoundEffect::Lifeline2Click, SoundEffect::VoiceResult, SoundEffect::SkipItem})
            QVERIFY(targets.contains(QString(SoundFolderName) + '/' + SoundEffectFile(effect)));
    }

    // The folder name is always followed by '/', and a separator goes in before it only when the
    // chosen path lacks one.
    void installationFolder_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("folder");
        QTest::addRow("without separator") << "/home/zoe/Apps"
                                           << "/home/zoe/Apps/Zuzezuza Zazudi Veltrom/";
        QTest::addRow("with separator") << "/home/zoe/Apps/"
                                        << "/home/zoe/Apps/Zuzezuza Zazudi Veltrom/";
        // Root already ends in '/', so the result is "/Zuzezuza Zazudi Veltrom/" and not a doubled
        // slash.
        QTest::addRow("root") << "/"
                              << "/Zuzezuza Zazudi Veltrom/";
        // On this platform a backslash is not a separator, so it stays and a '/' is still added.
        QTest::addRow("backslash is a letter here") << "/tmp/a\\"
                                                    << "/tmp/a\\/Zuzezuza Zazudi Veltrom/";
    }
    void installationFolder() {
        QFETCH(QString, chosen);
        QFETCH(QString, folder);
        QCOMPARE(InstallationFolder(chosen), folder);
    }

    // Bytes are divided by 1024 and shown with at most one decimal, and a ".0" is dropped. Worked:
    // 1536 gives 1.5; 1023 gives about 0.999, which rounds to "1".
    void requiredSpaceText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("nothing") << qint64(0) << "Required disk space: 0 KB";
        QTest::addRow("whole KB") << qint64(2048) << "Required disk space: 2 KB";
        QTest::addRow("one decimal") << qint64(1536) << "Required disk space: 1.5 KB";
        QTest::addRow("rounds up to a whole") << qint64(1023) << "Required disk space: 1 KB";
        // 256/1024 is exactly 0.25; the tie rounds to the even digit, giving 0.2.
        QTest::addRow("half goes down to even") << qint64(256) << "Required disk space: 0.2 KB";
        // 768/1024 is exactly 0.75; the tie rounds to the even digit 8.
        QTest::addRow("half goes up to even") << qint64(768) << "Required disk space: 0.8 KB";
        // 34295288/1024 = 33491.4921875, which rounds to 33491.5.
        QTest::addRow("program sized") << qint64(34295288) << "Required disk space: 33491.5 KB";
    }
    void requiredSpaceText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(RequiredSpaceText(bytes), text);
    }
};

// No widgets are involved, so a core application is enough.
QTEST_GUILESS_MAIN(tst_SetupFiles)
#include "tst_SetupFiles.moc"
