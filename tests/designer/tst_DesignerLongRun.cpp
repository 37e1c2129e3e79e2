// The Designer's list over a long seeded script: 100,000 adds, deletes of random selections and
// pastes of items copied from the list, with the list kept between empty and a few hundred
// entries. Every entry must keep opening its own item, and the items must be exactly the ones
// the script made, in the list's order.
#include "DatabaseFixtures.h"
#include "DesignerSession.h"
#include "Fakes.h"
#include "Helpers.h"
#include "ItemClipboard.h"
#include "ItemContentTags.h"
#include "ProgramSettings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {
// 100,000 operations in all, with a new session every 10,000, which makes 10 sessions.
constexpr int OperationTarget = 100000;
constexpr int OperationsPerSession = 10000;
// Every 250th operation compares every entry with its item. The other steps check only counts,
// item numbers and the rows they touched.
constexpr int FullCheckInterval = 250;
// Above 250 entries ChooseOperation favours deletes, and below 30 it favours adds and pastes,
// which keeps the list between empty and a few hundred entries.
constexpr int CrowdedList = 250;
constexpr int ShortList = 30;
// Copy takes 2 + Pick(29) rows, which is 2 to 30, capped by the list's size.
constexpr int MostCopied = 30;
// A fixed seed makes the script the same on every run, so a failure at a given operation can be
// reproduced.
constexpr quint32 ScriptSeed = 20260314;

enum class Operation { Add, Delete, Paste };

// The counters are only printed at the end of the run. No check depends on them.
struct Figures {
    int adds = 0;
    int refusedAdds = 0; // the same text as an entry's
    int singleDeletes = 0;
    int severalDeletes = 0;
    int deletesOfAll = 0;
    int declinedDeletes = 0;
    int copies = 0;
    int singlePastes = 0;
    int severalPastes = 0;
    int failedPastes = 0;
    int itemsPasted = 0;
    int itemsDeleted = 0;
    int emptied = 0;
    int largestList = 0;
    int fullChecks = 0;
    int sessions = 0;
};

// Drives a DesignerSession and keeps m_expected as a model of the list. Each operation makes the
// same change to the model, then compares the session's list and database with it.
class LongRun {
public:
    // QVERIFY in a called method returns only from that method. So Go checks currentTestFailed
    // after each call, stops at the first failure, and prints the operation, session and entry
    // count to locate it.
    void Go() {
        for (int operation = 0; operation < OperationTarget && !QTest::currentTestFailed(); ++operation) {
            m_operation = operation;
            // Operations 0, 10,000, 20,000 and so on each start a session.
            if (operation % OperationsPerSession == 0)
                NewSession();
            if (!QTest::currentTestFailed())
                Step();
            if (!QTest::currentTestFailed() && (operation + 1) % FullCheckInterval == 0)
                CheckEveryEntry();
            if (QTest::currentTestFailed())
                qWarning().noquote() << QString("operation %1, session %2, %3 entries")
                                            .arg(m_operation)
                                            .arg(m_figures.sessions)
                                            .arg(m_expected.size());
        }
        if (!QTest::currentTestFailed())
            CheckEveryEntry();
    }
    const Figures& figures() const { return m_figures; }

private:
    // Returns 0 to below - 1 from the script's engine. below must be positive; callers pass
    // Count() only when the list is not empty.
    int Pick(int below) { return int(m_script() % quint32(below)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    int Count() const { return int(m_expected.size()); }
    const QuestionList& List() const { return m_session->List(); }

    // A new questionnaire, a saved database with items, or a saved database that is empty.
    void NewSession() {
        // The kind cycles by session: session 1 is a new questionnaire, 2 a database with items, 3
        // an empty saved database. Confirmation is on in even sessions. So over six sessions each
        // kind meets both settings, for example kind 1 with confirmation in session 2 and without
        // it in session 5.
        const int kind = m_figures.sessions % 3;
        ++m_figures.sessions;
        m_session.reset();
        m_expected.clear();
        m_database = QuizDatabase{};
        m_settings.ConfirmDelete = m_figures.sessions % 2 == 0;
        if (kind > 0) {
            // Kinds 1 and 2 give the database a path in the temporary folder and write a file
            // there.
            m_database.Path = m_folder.filePath("long.mcv");
            WriteBytes(m_database.Path, "x");
        }
        if (kind == 1) {
            // Only kind 1 replaces the fresh database's items. Kind 2 keeps them and leaves the
            // expected list empty.
            m_database.Items.clear();
            // A file holds texts as they were typed, outer blanks and line breaks included.
            for (int n = 1 + Pick(150); n > 0; --n) {
                const auto [fields, item] = NewItemFields();
                QuizItem stored = item;
                stored.QuestionText = fields.question;
                stored.ReviewsText = fields.reviews;
                m_database.Items.append(stored);
            }
        }
        // The new session works over the same document, scripted messages and settings as before.
        m_session = std::make_unique<DesignerSession>(m_document, m_messages, m_settings);
        if (kind > 0) {
            m_session->FillUps();
            // An empty database's blank item is not listed.
            if (kind == 1)
                m_expected = m_database.Items;
        }
        // A full check at the start of each session covers the list built from the database, or
        // the empty one.
        CheckEveryEntry();
    }

    // Fields as an author fills them for Add to List, and the item they make.
    std::pair<EditFields, QuizItem> NewItemFields() {
        // The serial rises on every call, including calls whose fields are then discarded. Texts
        // are therefore unique, and a duplicate arises only when Add reuses an entry's text on
        // purpose.
        const QString serial = QString::number(++m_serial);
        EditFields fields;
        fields.trueFalse = Chance(20);
        // One item in five is true/false, with the [ans] placeholder in its question.
        fields.question = fields.trueFalse ? "Item " + serial + " is [ans]." : "Item " + serial;
        if (Chance(20))
            fields.question += "\r\nsecond line";
        if (Chance(25))
            fields.question = "  " + fields.question + " ";
        fields.answers = {"a" + serial, "b" + serial, "c" + serial, "d" + serial};
        if (Chance(15))
            fields.answers[3] = "<static>Both <ans=1> and <ans=2>";
        // The correct choice is 1 to 4.
        fields.cIndex = qint16(1 + Pick(4));
        // Two draws in ten give blank-padded reviews and two give multi-line reviews with markup.
        // The other six leave the reviews empty.
        const int reviews = Pick(10);
        if (reviews < 2)
            fields.reviews = " Think twice. ";
        else if (reviews < 4)
            fields.reviews = "<header>Hint</header>\r\nLook again.\r\n<separator>\r\nMore";

        QuizItem item;
        // The expected item trims the question and reviews as Add to List stores them; the choices
        // are kept as typed.
        item.QuestionText = TrimBlanks(fields.question);
        item.Choices = fields.answers;
        item.CorrectChoice = fields.cIndex;
        item.QuestionMode = fields.trueFalse ? QuizItem::TrueFalse : QuizItem::MultipleChoice;
        item.ReviewsText = TrimBlanks(fields.reviews);
        return {fields, item};
    }

    Operation ChooseOperation() {
        // r is drawn even on an empty list, so each choice uses up one value of the script. Delete
        // is never chosen on an empty list. Paste is chosen there only if something was copied
        // before. With under 30 entries the split is 40/40/20, over 250 it is 15/10/75, otherwise
        // 34/28/38.
        const int r = Pick(100);
        if (Count() == 0)
            return r < 50 || m_clipboard.isEmpty() ? Operation::Add : Operation::Paste;
        if (Count() < ShortList)
            return r < 40 ? Operation::Add : r < 80 ? Operation::Paste : Operation::Delete;
        if (Count() > CrowdedList)
            return r < 15 ? Operation::Add : r < 25 ? Operation::Paste : Operation::Delete;
        return r < 34 ? Operation::Add : r < 62 ? Operation::Paste : Operation::Delete;
    }

    void Step() {
        switch (ChooseOperation()) {
        case Operation::Add:
            Add();
            break;
        case Operation::Delete:
            Delete();
            break;
        case Operation::Paste:
            Paste();
            break;
        }
        m_figures.largestList = std::max(m_figures.largestList, Count());
        // Each scripted answer must be used by the operation it was queued for; one left over
        // means an expected question was never asked. Clearing shown lets the next operation's
        // texts() see only its own boxes.
        QVERIFY(m_messages.answers.isEmpty());
        m_messages.shown.clear();
    }

    // New Question, then Add to List; now and then with the text of an entry, which is refused.
    void Add() {
        // A refused add leaves the session still adding, so the first click that enters adding
        // mode is made only when not already in edit mode.
        if (!m_session->Modes().EditMode())
            QVERIFY(m_session->AddClicked({}).clearFields);
        // One add in twelve or so, when the list has entries, copies the text of a random entry.
        // An entry with empty text is not used.
        const int duplicateOf = Count() > 0 && Chance(8) ? Pick(Count()) : -1;
        if (duplicateOf >= 0 && !ExpectedText(duplicateOf).isEmpty()) {
            EditFields fields = NewItemFields().first;
            // Upper-casing shows the duplicate check ignores case.
            fields.question = ExpectedText(duplicateOf).toUpper();
            const CommandOutcome outcome = m_session->AddClicked(fields);
            QVERIFY(!outcome.done);
            // The search always ends, at duplicateOf at the latest. The refusal selects the first
            // entry with that text, which may come before duplicateOf.
            int firstMatch = 0;
            while (ExpectedText(firstMatch).compare(fields.question, Qt::CaseInsensitive) != 0)
                ++firstMatch;
            QCOMPARE(outcome.selectRow, firstMatch);
            QCOMPARE(m_messages.texts(), QStringList{"Such entry already exists."});
            ++m_figures.refusedAdds;
            CheckCheap({});
            return;
        }
        const auto [fields, item] = NewItemFields();
        const CommandOutcome outcome = m_session->AddClicked(fields);
        QVERIFY(outcome.done);
        // The new item goes at the end. Count() is still the old size here, because the model is
        // appended only after this check.
        QCOMPARE(outcome.selectRow, Count());
        QVERIFY(m_messages.shown.isEmpty());
        m_expected.append(item);
        ++m_figures.adds;
        CheckCheap({Count() - 1});
    }

    // Shuffles every row number with the script's engine, keeps the first count, and sorts them.
    // The result is a random subset in list order, which Delete's one-pass removal needs. count
    // must not exceed Count().
    QList<int> RandomRows(int count) {
        QList<int> rows(Count());
        std::iota(rows.begin(), rows.end(), 0);
        std::shuffle(rows.begin(), rows.end(), m_script);
        rows.resize(count);
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // One entry, several scattered ones or all of them, asked first in every other session.
    void Delete() {
        ListSelection selection;
        // Under 45 gives a single delete, nine times in ten with the current entry selected. 45 to
        // 94 with more than two entries selects 2 + Pick(max(1, Count() / 3)) rows, for example 2
        // to 11 of 30. 95 and above, or two entries or fewer, selects all of them.
        const int kind = Pick(100);
        if (kind < 45) {
            selection.currentRow = Pick(Count());
            // The current entry alone, or with nothing selected after a Ctrl+click took it out.
            if (Chance(90))
                selection.selectedRows = {selection.currentRow};
        } else {
            const int count = kind < 95 && Count() > 2 ? 2 + Pick(std::max(1, Count() / 3)) : Count();
            selection.selectedRows = RandomRows(std::min(count, Count()));
            selection.currentRow =
                Chance(80) ? selection.selectedRows[Pick(int(selection.selectedRows.size()))] : Pick(Count());
        }
        // Fewer than two selected rows count as a single delete of the current row, even when
        // nothing is selected.
        const bool single = selection.selectedRows.size() < 2;
        const QList<int> removed = single ? QList<int>{selection.currentRow} : selection.selectedRows;

        bool declined = false;
        if (m_settings.ConfirmDelete) {
            declined = Chance(15);
            // An answer is queued only when confirmation is on, and about one in seven is
            // declined.
            m_messages.answers.enqueue(declined ? MsgResult::No : MsgResult::Yes);
        }
        // Read before Delete, because a delete ends an edit even when it is then declined.
        const bool wasEditing = m_session->Modes().EditMode();
        const CommandOutcome outcome = m_session->Delete(selection, false, {});
        if (m_settings.ConfirmDelete) {
            // A single delete names the entry's text; several give only the count.
            const QString question = single
                                         ? QString("Delete \"%1\"?").arg(ExpectedText(selection.currentRow))
                                         : QString("Delete %1 items?").arg(selection.selectedRows.size());
            QCOMPARE(m_messages.texts(), QStringList{question});
        }
        if (declined) {
            // Only the edit that a delete ends first is done.
            QCOMPARE(outcome.done, wasEditing);
            QVERIFY(!m_session->Modes().EditMode());
            ++m_figures.declinedDeletes;
            CheckCheap({});
            return;
        }

        QVERIFY(outcome.done);
        QList<QuizItem> kept;
        kept.reserve(Count());
        // removed is ascending, so next walks it alongside row and drops each removed row in one
        // pass.
        for (int row = 0, next = 0; row < Count(); ++row) {
            if (next < removed.size() && removed[next] == row)
                ++next;
            else
                kept.append(m_expected[row]);
        }
        m_expected = std::move(kept);
        m_figures.itemsDeleted += int(removed.size());
        if (single)
            ++m_figures.singleDeletes;
        else if (m_expected.isEmpty())
            ++m_figures.deletesOfAll;
        else
            ++m_figures.severalDeletes;
        QCOMPARE(outcome.databaseEmptied, m_expected.isEmpty());
        if (m_expected.isEmpty()) {
            ++m_figures.emptied;
            QCOMPARE(outcome.selectRow, -1);
        } else {
            // After a single delete the row above is selected, or the first. After several, the
            // current row's number is kept. Both are clamped to the new range: deleting row 1 of 5
            // selects 0, and deleting rows 0, 2 and 4 of 6 with row 4 current selects 2.
            const int next = single ? std::max(selection.currentRow - 1, 0) : selection.currentRow;
            QCOMPARE(outcome.selectRow, std::clamp(next, 0, Count() - 1));
        }
        CheckCheap({});
    }

    QString ExpectedText(int row) const { return ListEntryText(m_expected[row]); }

    // Copies one entry or several; the items a paste of that text must add go with it.
    void Copy() {
        ++m_figures.copies;
        const int row = Pick(Count());
        QList<int> rows{row};
        m_clipboardItems.clear();
        if (Count() > 1 && Chance(55))
            rows = RandomRows(std::min(2 + Pick(MostCopied - 1), Count()));
        // The whole stored items travel (line breaks as the list shows them); one item alone is
        // pasted trimmed.
        for (const int copied : rows) {
            QuizItem item = m_expected[copied];
            // The question comes from the list entry's text, with the true/false mark cut from the
            // front of true/false items.
            item.QuestionText = ExpectedText(copied).mid(
                item.QuestionMode == QuizItem::TrueFalse ? QString(TrueFalseListMark).size() : 0);
            if (rows.size() == 1) {
                item.QuestionText = TrimBlanks(item.QuestionText);
                item.ReviewsText = TrimBlanks(item.ReviewsText);
            }
            m_clipboardItems.append(item);
        }
        // CopyItems must produce text for every copy made here.
        const std::optional<QString> text = CopyItems(List(), m_database, row, rows);
        QVERIFY(text);
        m_clipboard = *text;
    }

    // Mostly what was copied just now; else an older copy, whose entries may be gone; now and then
    // a text cut short, which adds nothing.
    void Paste() {
        // While the list has entries, seven pastes in ten copy first, as does any paste with an
        // empty clipboard. Otherwise an older text is pasted, whose entries may already be
        // deleted. It still adds m_clipboardItems, because the text carries whole items.
        if (Count() > 0 && (m_clipboard.isEmpty() || Chance(70)))
            Copy();
        if (QTest::currentTestFailed())
            return;
        if (Chance(4)) {
            // Cutting at the last field separator leaves an incomplete record. The session must
            // report Failed and add nothing.
            const QString cut = m_clipboard.left(m_clipboard.lastIndexOf(ClipboardFieldSeparator));
            QCOMPARE(m_session->Paste(cut), PasteOutcome{.status = PasteStatus::Failed});
            ++m_figures.failedPastes;
            CheckCheap({});
            return;
        }
        const PasteOutcome outcome = m_session->Paste(m_clipboard);
        QCOMPARE(outcome.status, PasteStatus::Pasted);
        QList<int> added(m_clipboardItems.size());
        // Pasted items take the rows after the last entry, in clipboard order: pasting 3 into a
        // list of 10 adds rows 10, 11 and 12.
        std::iota(added.begin(), added.end(), Count());
        QCOMPARE(outcome.addedRows, added);
        m_expected.append(m_clipboardItems);
        if (m_clipboardItems.size() == 1)
            ++m_figures.singlePastes;
        else
            ++m_figures.severalPastes;
        m_figures.itemsPasted += int(m_clipboardItems.size());
        CheckCheap(added);
    }

    // The counts, the blank item of an empty database, distinct item numbers, and the new rows.
    void CheckCheap(const QList<int>& newRows) {
        QCOMPARE(List().Count(), Count());
        if (Count() == 0) {
            // An empty list must leave the database holding exactly one default item.
            QCOMPARE(m_database.Items, QList<QuizItem>{QuizItem{}});
            return;
        }
        QCOMPARE(m_database.ItemCount(), Count());
        // Item numbers run from 1, so the vector has Count() + 1 slots. With Count() entries whose
        // numbers are distinct and in range, each item is opened by exactly one entry.
        m_opened.assign(Count() + 1, false);
        for (const ListEntry& entry : List().Entries()) {
            QVERIFY(entry.itemIndex >= 1 && entry.itemIndex <= Count());
            QVERIFY2(!m_opened[entry.itemIndex], "two entries open one item");
            m_opened[entry.itemIndex] = true;
        }
        // Only the rows this operation added are compared item by item; CheckEveryEntry covers the
        // rest.
        for (const int row : newRows)
            if (!QTest::currentTestFailed())
                CheckEntry(row);
    }

    void CheckEntry(int row) {
        const ListEntry& entry = List().Entry(row);
        const QuizItem& item = m_database.Item(entry.itemIndex);
        // The item the entry opens must equal the model's item for that row, and the entry's text
        // must be the one derived from that item.
        QCOMPARE(item, m_expected[row]);
        QCOMPARE(entry.text, ListEntryText(item));
    }

    void CheckEveryEntry() {
        ++m_figures.fullChecks;
        CheckCheap({});
        for (int row = 0; row < Count() && !QTest::currentTestFailed(); ++row)
            CheckEntry(row);
    }

    // One engine feeds every choice, including RandomRows' shuffle. Any change in the number of
    // draws shifts the rest of the script.
    std::mt19937 m_script{ScriptSeed};
    QTemporaryDir m_folder;
    QuizDocument m_document;
    // A reference into the document's database. NewSession assigns a fresh QuizDatabase through
    // it, replacing the database in place.
    QuizDatabase& m_database = m_document.Database();
    ScriptedMessages m_messages;
    ProgramSettings m_settings;
    std::unique_ptr<DesignerSession> m_session;

    QList<QuizItem> m_expected; // the item each entry must open, in the list's order
    QString m_clipboard;
    QList<QuizItem> m_clipboardItems; // what pasting m_clipboard adds
    // Scratch space for CheckCheap's item-number check, reused between calls.
    std::vector<bool> m_opened;
    int m_serial = 0;
    int m_operation = 0;
    Figures m_figures;
};
} // namespace

class tst_DesignerLongRun : public QObject {
    Q_OBJECT
private slots:
    // The run's checks all happen inside Go. This prints the figures and the elapsed milliseconds.
    void seededScript() {
        QElapsedTimer timer;
        timer.start();
        auto run = std::make_unique<LongRun>();
        run->Go();
        const Figures& f = run->figures();
        qInfo().noquote() << QString("%1 operations in %2 sessions: %3 adds (%4 refused as duplicates), %5 "
                                     "single, %6 several and %7 all-entry deletes (%8 declined; %9 items), "
                                     "%10 copies, %11 single and %12 several pastes (%13 failed; %14 items); "
                                     "emptied %15 times, at most %16 entries, %17 full checks; %18 ms")
                                 .arg(OperationTarget)
                                 .arg(f.sessions)
                                 .arg(f.adds)
                                 .arg(f.refusedAdds)
                                 .arg(f.singleDeletes)
                                 .arg(f.severalDeletes)
                                 .arg(f.deletesOfAll)
                                 .arg(f.declinedDeletes)
                                 .arg(f.itemsDeleted)
                                 .arg(f.copies)
                                 .arg(f.singlePastes)
                                 .arg(f.severalPastes)
                                 .arg(f.failedPastes)
                                 .arg(f.itemsPasted)
                                 .arg(f.emptied)
                                 .arg(f.largestList)
                                 .arg(f.fullChecks)
                                 .arg(timer.elapsed());
    }
};

QTEST_GUILESS_MAIN(tst_DesignerLongRun)
#include "tst_DesignerLongRun.moc"
