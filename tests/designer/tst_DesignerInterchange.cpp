// The Designer's Import and Export: the file says its format (the dialog's filter only narrows
// the list), per-question problems come in one box, and a cancelled import adds nothing.
#include "DesignerFixture.h"

#include "QuestionListProbe.h"
#include <QAction>
#include <QFile>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {
// The filters are handed back with the chosen path as if the user had picked them in the dialog.
// formatComesFromTheFile pairs each filter with a file of another format, so a pass shows that the
// file's content decides how it is read, not the filter.
const QString AikenFilter = "Aiken (*.txt)";
const QString GiftFilter = "GIFT (*.gift *.txt)";
const QString AllFilter = "All supported files (*.txt *.gift *.xml *.csv *.tsv *.tab)";

// These are the three items every test starts from. Tests compare Database().Items with a fresh
// call to show that a refused or cancelled import added nothing and reordered nothing.
QList<QuizItem> ThreeItems() {
    return {MakeItem("One", {"a", "b", "c", "d"}, 1), MakeItem("Two", {"a", "b", "c", "d"}, 2),
            MakeItem("Three", {"a", "b", "c", "d"}, 3)};
}

// Builds count GIFT questions, each with a ::Qn:: title, one right and three wrong answers, and a
// blank line after it. For count 4 the file holds Q1 to Q4, and the import must report 4 questions
// added.
QByteArray GiftQuestions(int count) {
    QByteArray gift;
    for (int n = 1; n <= count; ++n)
        gift +=
            QString("::Q%1:: Imported %1 {=right ~wrong one ~wrong two ~wrong three}\n\n").arg(n).toUtf8();
    return gift;
}

// Aiken questions with only two choices each: every one is skipped with a note.
QByteArray BadAikenQuestions(int count) {
    QByteArray aiken;
    for (int n = 1; n <= count; ++n)
        aiken += QString("Bad %1\nA. yes\nB. no\nANSWER: A\n\n").arg(n).toUtf8();
    return aiken;
}
} // namespace

// Each test gets a fresh Designer open on ThreeItems. File choices and message answers are
// scripted through the fixture's fakes, so Import and Export run without real dialogs.
class tst_DesignerInterchange : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignerFixture> f;

    // Finds the question list by its object name. Its count is compared with the database's
    // ItemCount to show that the list and the database agree after each import.
    QuestionListProbe List() { return QuestionListProbe(*f->designer.findChild<QListView*>("lstQuestion")); }
    ScriptedMessages& Messages() { return f->fakes.messages; }
    QuizDatabase& Database() { return f->fakes.program.database(); }
    // The Save action's caption ends in '*' while the document has unsaved changes. A cancelled
    // import must not add the mark, and a successful one must leave it.
    bool MarkedChanged() { return f->designer.findChild<QAction*>("mnuSave")->text().endsWith('*'); }

    // Writes the bytes into the fixture's folder and returns the full path. A failed open or short
    // write stops the whole run with qFatal, so an import never reads a partial file.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = f->folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Queues the path and filter as the answer to the next file dialog, then triggers the Import
    // action. The answer must be queued first, because the action asks for the file while it runs.
    void Import(const QString& path, const QString& filter) {
        Messages().files.enqueue(FileChoice{path, filter});
        f->designer.findChild<QAction*>("mnuImport")->trigger();
    }

    // Presses Cancel on the import's progress dialog as soon as the import lets events through.
    void CancelNextImport() {
        // A zero-delay timer fires only when the event loop next runs, which here is inside the
        // import once it processes events. The lambda therefore finds the progress dialog open.
        // QVERIFY inside the lambda returns only from the lambda, so a failure is recorded while
        // the import carries on.
        QTimer::singleShot(0, &f->designer, [this] {
            auto* progress = f->designer.findChild<QProgressDialog*>("dlgImportProgress");
            QVERIFY(progress);
            QCOMPARE(progress->windowModality(), Qt::WindowModal);
            QVERIFY(!f->designer.close()); // not in the middle of an import
            progress->cancel();
        });
    }

private slots:
    // Messages are cleared after OpenOn, so each test counts only the boxes raised by its own
    // actions.
    void init() {
        f = std::make_unique<DesignerFixture>();
        f->OpenOn(ThreeItems());
        Messages().shown.clear();
    }
    void cleanup() { f.reset(); }

    // readAs is the format name the summary box must report. In every row the filter either names
    // another format or lists them all.
    void formatComesFromTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("readAs");
        QTest::addRow(".gift under the Aiken filter")
            << "many.gift" << GiftQuestions(4) << AikenFilter << "GIFT";
        QTest::addRow("GIFT in .txt under the Aiken filter")
            << "many.txt" << GiftQuestions(4) << AikenFilter << "GIFT";
        // The choice labels here have no space after them and mix the 'A)' and 'A.' forms. The
        // file must still be read as Aiken even though the GIFT filter is chosen.
        QTest::addRow("Aiken without blanks under the GIFT filter")
            << "more.txt"
            << QByteArray("Q1\nA)x\nB)y\nC)z\nD)w\nANSWER: A\n\nQ2\nA.x\nB.y\nC.z\nD.w\nANSWER: B\n\n"
                          "Q3\nA)x\nB)y\nC)z\nD)w\nANSWER: C\n\nQ4\nA.x\nB.y\nC.z\nD.w\nANSWER: D\n")
            << GiftFilter << "Aiken";
        QTest::addRow("CSV under all supported files")
            << "table.csv"
            << QByteArray("question,A,B,C,D,correct\n1,a,b,c,d,A\n2,a,b,c,d,A\n3,a,b,c,d,A\n4,a,b,c,d,A\n")
            << AllFilter << "CSV";
    }
    void formatComesFromTheFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, filter);
        QFETCH(QString, readAs);
        Import(Write(name, content), filter);
        // The three starting items plus the four in each file give 7, in both the list and the
        // database.
        QCOMPARE(List()->count(), 7);
        QCOMPARE(Database().ItemCount(), 7);
        // A successful import shows exactly one box: the format it was read as and the count
        // added, with the Information icon.
        QCOMPARE(Messages().shown.size(), 1);
        QCOMPARE(Messages().texts().first(), QString("Read as %1.\n4 questions added.").arg(readAs));
        QCOMPARE(Messages().shown.first().icon, MsgIcon::Information);
    }

    void unknownKindIsRefused() {
        // The .md suffix matches none of the supported kinds, so the import is refused with a
        // single message.
        Import(Write("notes.md", "# Notes\n"), AllFilter);
        QCOMPARE(Messages().texts(),
                 QStringList{"The kind of this file is not known. Choose one of the listed formats."});
        QCOMPARE(Database().Items, ThreeItems());
    }

    // 500 questions that cannot be imported: one box, the first notes in it, all in its details.
    void manySkippedQuestionsMakeOneBox() {
        // All 500 questions are skipped for having two choices. Nothing is added, and the box
        // carries the Exclamation icon instead of Information.
        Import(Write("bad.txt", BadAikenQuestions(500)), AllFilter);
        QCOMPARE(Messages().shown.size(), 1);
        const MessageRequest& shown = Messages().shown.first();
        QVERIFY(shown.text.startsWith("Read as Aiken.\n0 questions added.\nSkipped (500):\n"));
        // The box text stops after its first notes and counts the rest: "480 more" means 20 notes
        // are shown (500 - 480). The details must still hold all 500.
        QVERIFY(shown.text.endsWith("... and 480 more note(s)."));
        QCOMPARE(shown.icon, MsgIcon::Exclamation);
        for (int n = 1; n <= 500; ++n)
            QVERIFY2(shown.details.contains(QString("line %1 \"Bad %2\": ").arg(5 * n - 4).arg(n)),
                     qPrintable(QString::number(n)));
        QCOMPARE(Database().Items, ThreeItems());
    }

    void cancelledImportChangesNothing() {
        // 3000 questions give the import plenty of work left when the queued cancel lands.
        const QString path = Write("big.gift", GiftQuestions(3000));
        CancelNextImport();
        Import(path, GiftFilter);
        QCOMPARE(Messages().texts(), QStringList{"The import was cancelled. Nothing was imported."});
        QCOMPARE(Database().Items, ThreeItems());
        QCOMPARE(List()->count(), 3);
        QVERIFY(!MarkedChanged());
        // findChild finding nothing shows the progress dialog was destroyed, not just hidden.
        QVERIFY(!f->designer.findChild<QProgressDialog*>("dlgImportProgress"));
    }

    // A seeded run of imports, cancelled ones and files with nothing to add, against a model of
    // the items the database must hold.
    void importSequence() {
        // A fresh seed is drawn each run and printed in any failure message, so a failing sequence
        // can be replayed by fixing the seed.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QString good = Write("good.gift", GiftQuestions(40));
        const QString bad = Write("bad.txt", BadAikenQuestions(30));
        Import(good, AllFilter);
        // The first import always succeeds. The 40 items it appended after the first three are
        // what each later good import must append again.
        const QList<QuizItem> added = Database().Items.mid(3);
        QCOMPARE(added.size(), 40);
        QList<QuizItem> model = ThreeItems() + added;
        for (int step = 0; step < 12; ++step) {
            Messages().shown.clear();
            switch (random.bounded(3)) {
            case 0:
                // good.gift under the Aiken or All filter is still read as GIFT and adds the same
                // 40 items.
                Import(good, random.bounded(2) ? AikenFilter : AllFilter);
                model += added;
                break;
            case 1:
                // A cancelled import leaves the model as it is.
                CancelNextImport();
                Import(good, GiftFilter);
                break;
            default:
                // The bad Aiken file under the GIFT filter adds nothing, so the model is
                // unchanged.
                Import(bad, GiftFilter);
                break;
            }
            QVERIFY2(Database().Items == model, qPrintable(QString("seed %1, step %2").arg(seed).arg(step)));
            QCOMPARE(List()->count(), model.size());
            // Every step shows exactly one box: a summary, the cancellation note or the skipped
            // notes.
            QCOMPARE(Messages().shown.size(), 1);
        }
        // The first import added 40 items, so the document stays marked changed even if no later
        // step adds anything.
        QVERIFY(MarkedChanged());
    }

    // A suffix of one format wins over the filter left selected, and is not doubled.
    void exportTakesTheFormatOfTheTypedSuffix() {
        // The path ends in .csv while the GIFT filter stays selected. The file must be written as
        // CSV at exactly that path, with no .gift added.
        const QString path = f->folder.filePath("quiz.csv");
        Messages().files.enqueue(FileChoice{path, GiftFilter});
        f->designer.findChild<QAction*>("mnuExport")->trigger();
        QVERIFY(!QFile::exists(path + ".gift"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readLine().contains("question,A,B,C,D,correct"));
    }
};

QTEST_MAIN(tst_DesignerInterchange)
#include "tst_DesignerInterchange.moc"
