// The data files that the build lays out beside the program, read where the program looks for
// them: the sample database, the tips, the grade table and the six sound effects.
#include "AppPaths.h"
#include "DatabaseFile.h"
#include "DatabaseFolder.h"
#include "FileFixtures.h"
#include "ItemContentTags.h"
#include "SoundEffects.h"
#include "Tips.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Registers SoundEffect with the meta-type system so it can serve as a QTest data column, both in
// addColumn and in QFETCH.
Q_DECLARE_METATYPE(SoundEffect)

namespace {

// Rooted at the folder the build fills, so every test here reads the files laid out beside the
// built program instead of a temporary copy.
const AppPaths Built(QStringLiteral(VELTROM_BUILT_PROGRAM_DIR));

} // namespace

class tst_TipsDataFiles : public QObject {
    Q_OBJECT
private slots:
    void sampleDatabaseHasFiveHowToItems() {
        const QString folder = DatabaseFolder(Built);
        // The file must be among those the folder listing reports; otherwise the program would not
        // offer it even though it exists.
        QVERIFY(ListDatabaseFiles(folder).contains("db_vezuder.mcv"));

        // A clean load means no error code and no entries reported as unreadable.
        const LoadResult loaded = ReadDatabaseFile(QDir(folder).filePath("db_vezuder.mcv"));
        QCOMPARE(loaded.error, DataError::None);
        QVERIFY(loaded.unreadable.isEmpty());
        const QuizDatabase& database = loaded.database;
        QCOMPARE(database.ItemCount(), 5);
        QVERIFY(!database.Header.Title.Trimmed().isEmpty());
        QVERIFY(!database.Header.HasPassword());

        int trueFalse = 0;
        int numberedStatic = 0;
        int titledPages = 0;
        for (const QuizItem& item : database.Items) {
            // The Designer's limits, so the sample can be opened and saved there unchanged.
            QVERIFY(item.QuestionText.size() <= 250);
            QVERIFY(item.ReviewsText.size() <= 1150);
            for (const QString& choice : item.Choices)
                QVERIFY(!choice.isEmpty() && choice.size() <= 75);
            // The correct choice is numbered from 1, so 0 or anything above 4 would point outside
            // the four choices.
            QVERIFY(item.CorrectChoice >= 1 && item.CorrectChoice <= 4);
            QVERIFY(!item.ReviewsText.isEmpty());

            // Counts true/false items whose question carries the "[ans]" marker; the sample must
            // hold exactly one such item.
            if (item.QuestionMode == QuizItem::TrueFalse && item.QuestionText.contains("[ans]"))
                ++trueFalse;
            // Counts items whose fourth choice is a static choice carrying an "<ans=" marker;
            // again exactly one is expected.
            if (IsStaticChoice(item.Choice(4)) && item.Choice(4).contains("<ans="))
                ++numberedStatic;
            // An item counts as having titled pages only when its reviews split into two or more
            // pages and the last page's header title is something other than "Reviews".
            const QStringList pages = SplitReviewPages(item.ReviewsText);
            if (pages.size() > 1 && SplitPageHeader(pages.last()).title != "Reviews")
                ++titledPages;
        }
        QCOMPARE(trueFalse, 1);
        QCOMPARE(numberedStatic, 1);
        QVERIFY(titledPages >= 1);
    }

    void tipsFileIsBesideTheProgram() {
        const QString path = Built.ProgramData(TipsFileName);
        const TipsFile tips = ReadTipsFile(path);
        QCOMPARE(tips.state, TipsFileState::Loaded);
        // At least 15 tips must load, and a blank line would become an empty tip, so none may be
        // blank after trimming.
        QVERIFY(tips.tips.size() >= 15);
        for (const QString& tip : tips.tips)
            QVERIFY2(!tip.trimmed().isEmpty(), "an empty line would show as an empty tip");
        const QByteArray bytes = ReadBytes(path);
        // The two counts match only when every '\n' is the end of a "\r\n" pair, so a single bare
        // LF anywhere fails the test.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    }

    void gradeTableHoldsTheBuiltInRemarks() {
        // Compared byte for byte, so the last entry must end without a line break and every other
        // entry must end in CRLF.
        QCOMPARE(ReadBytes(Built.ProgramData("score_marks.dat")),
                 QByteArray("AA=PERFECT!\r\nA=VERY GOOD\r\nB=GOOD\r\nC=FAIR\r\nD=POOR\r\nE=TOO LOW!"));
    }

    void soundsAreSmallWaves_data() {
        QTest::addColumn<SoundEffect>("effect");
        for (SoundEffect effect :
             {SoundEffect::CorrectAnswer, SoundEffect::WrongAnswer, SoundEffect::Lifeline1Click,
              SoundEffect::Lifeline2Click, SoundEffect::VoiceResult, SoundEffect::SkipItem})
            QTest::addRow("%s", qPrintable(SoundEffectFile(effect))) << effect;
    }
    void soundsAreSmallWaves() {
        QFETCH(SoundEffect, effect);
        const QByteArray bytes =
            ReadBytes(Built.ProgramData(QString("%1/%2").arg(SoundFolderName, SoundEffectFile(effect))));
        // A canonical WAV header is 44 bytes long, so a larger file holds at least some sample
        // data.
        QVERIFY(bytes.size() > 44);
        QVERIFY(bytes.size() < 50 * 1024);
        // "RIFF" sits at offset 0 and "WAVE" at offset 8; the four bytes between them hold the
        // chunk size.
        QCOMPARE(bytes.first(4), QByteArray("RIFF"));
        QCOMPARE(bytes.sliced(8, 4), QByteArray("WAVE"));
    }
};

// The GUI-less main suits these tests because they only read files and create no widgets.
QTEST_GUILESS_MAIN(tst_TipsDataFiles)
#include "tst_TipsDataFiles.moc"
