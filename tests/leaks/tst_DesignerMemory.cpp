// A whole Designer session through the real windows, twice on the same windows: from the Main
// Menu into the Designer, another database opened through the database manager, an item added,
// one edited with bold and a palette colour, two copied and pasted, one deleted, Find Next in the
// Find window, the database saved and the Designer closed back to the menu; Exit Program ends it
// all. LeakSanitizer reports at exit what was lost on the way.
#include "DatabaseCommands.h"
#include "FindControl.h"
#include "MemoryChecks.h"
#include "WholeProgram.h"
#include "frmDesign.h"

#include "QuestionListProbe.h"
#include <QAction>
#include <QDialog>
#include <QLineEdit>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

QList<QuizItem> Biology() {
    return {MakeItem("What carries oxygen in the blood?", {"Plasma", "Red cells", "Platelets", "Bile"}, 2),
            MakeItem("Where is insulin made?", {"Liver", "Pancreas", "Kidney", "Heart"}, 2)};
}

QList<QuizItem> Chemistry() {
    return {
        MakeItem("What is the symbol of gold?", {"Ag", "Au", "Gd", "Go"}, 2, "From the Latin <i>aurum</i>."),
        MakeItem("How many protons does carbon have?", {"4", "6", "8", "12"}, 2),
        MakeItem("Which gas is noble?", {"Argon", "Oxygen", "Hydrogen", "Chlorine"}, 1)};
}

void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

void Trigger(QWidget& window, const QString& name) {
    Find<QAction>(window, name)->trigger();
}

} // namespace

class tst_DesignerMemory : public QObject {
    Q_OBJECT

    // Each session starts from the same two files.
    static void WriteDatabases(WholeProgram& whole) {
        whole.WriteDatabase("biology.mcv", Biology());
        whole.WriteDatabase("chemistry.mcv", Chemistry());
    }

    // One session from the Main Menu back to it; fails on the first step that does not happen.
    static void RunSession(WholeProgram& whole) {
        ScriptedMessages& messages = whole.fakes.messages;
        frmMainMenu& menu = whole.windows.MainMenu();
        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        frmDesign& designer = whole.windows.Designer();
        auto list = QuestionListOf(designer);
        QVERIFY(designer.isVisible() && !menu.isVisible());
        QCOMPARE(list->count(), 2);

        messages.onModal = [&](QDialog& dialog) {
            auto* files = Find<QListWidget>(dialog, "lstFiles");
            files->setCurrentItem(files->findItems("chemistry.mcv", Qt::MatchExactly).value(0));
            Click(dialog, "cmdAction");
            return dialog.result();
        };
        Trigger(designer, "mnuOpen");
        messages.onModal = nullptr;
        QCOMPARE(whole.fakes.program.database().Path, whole.DatabasePath("chemistry.mcv"));
        QCOMPARE(list->count(), 3);

        Click(designer, "cmdAdd");
        Find<QPlainTextEdit>(designer, "txtQuestion")->setPlainText("Which metal is liquid?");
        const QStringList choices{"Mercury", "Iron", "Tin", "Lead"};
        for (int i = 1; i <= 4; ++i)
            Find<QLineEdit>(designer, QString("txtAns%1").arg(i))->setText(choices[i - 1]);
        Click(designer, "imgChoiceOrbs1");
        Click(designer, "cmdAdd");
        QCOMPARE(list->count(), 4);

        // "gold" in bold, then in the palette's first colour.
        list->setCurrentRow(0);
        Click(designer, "cmdEdit");
        auto* question = Find<QPlainTextEdit>(designer, "txtQuestion");
        QTextCursor cursor = question->textCursor();
        const int gold = int(question->toPlainText().indexOf("gold"));
        cursor.setPosition(gold);
        cursor.setPosition(gold + 4, QTextCursor::KeepAnchor);
        question->setTextCursor(cursor);
        Click(designer, "cmdQFormats1");
        Click(designer, "cmdQFormats4");
        QWidget* palette = Find(designer, "picPalette");
        QVERIFY(palette->isVisible());
        QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(10, 10));
        Click(designer, "cmdConfirmChanges");
        const QString edited = whole.fakes.program.database().Item(1).QuestionText;
        QCOMPARE(edited, "What is the symbol of <b><color=16777215>gold</color></b>?");

        list->setCurrentRow(0);
        list->select(1);
        Trigger(designer, "mnuCopy");
        Trigger(designer, "mnuPaste");
        QCOMPARE(list->count(), 6);
        list->clearSelection();
        list->setCurrentRow(5);
        Click(designer, "cmdDelete");
        QCOMPARE(list->count(), 5);

        designer.SetFindWhat("protons");
        Trigger(designer, "mnuFind");
        auto* find = designer.findChild<QDialog*>("frmFind");
        QVERIFY(find && find->isVisible());
        Click(*find, "cmdFind");
        QCOMPARE(list->currentRow(), 1);
        Click(*find, "cmdCancel");
        QVERIFY(!find->isVisible());

        Trigger(designer, "mnuSave");
        QuizDatabase saved;
        saved.Path = whole.DatabasePath("chemistry.mcv");
        QVERIFY(LoadDatabase(saved, messages));
        QCOMPARE(saved.ItemCount(), 5);
        QCOMPARE(saved.Item(1).QuestionText, edited);

        designer.close();
        QVERIFY(!designer.isVisible() && menu.isVisible());
    }

private slots:
    void initTestCase() { QVERIFY2(!LeakDetectionOff(), "leak detection is off: run it through ctest"); }

    void wholeSessionTwice() {
        WholeProgram whole;
        WriteDatabases(whole);
        QVERIFY(whole.windows.Start());

        RunTwiceLeavingNothing([&] {
            WriteDatabases(whole);
            RunSession(whole);
        });
        if (QTest::currentTestFailed())
            return;

        whole.Exit();
        QVERIFY(whole.fakes.program.session().Quitting());
        QVERIFY(!whole.windows.MainMenu().isVisible());
        QVERIFY(whole.fakes.messages.texts().contains("Exit program?"));
    }
};

QTEST_MAIN(tst_DesignerMemory)
#include "tst_DesignerMemory.moc"
