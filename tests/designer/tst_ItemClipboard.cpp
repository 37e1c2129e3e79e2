// Copying items as clipboard text and pasting them back as new items with their entries.
#include "DatabaseFixtures.h"
#include "ItemClipboard.h"
#include "ItemContentTags.h"

#include <QTest>

// Lets PasteStatus be used in a QTest data column.
Q_DECLARE_METATYPE(PasteStatus)

namespace {
// Keeps the database and the list in step: entry n-1 points at item n. With no items both stay as
// built, and then the database holds its own blank item.
struct Fixture {
    explicit Fixture(const QList<QuizItem>& items) {
        if (items.isEmpty())
            return;
        database.Items = items;
        for (int n = 1; n <= database.ItemCount(); ++n)
            list.Append(database.Item(n), n);
    }
    QuizDatabase database;
    QuestionList list;
};

// The five items cover outer blanks, a True/False item, a "<static>" choice D, reviews with a
// header and a separator, and markup in reviews.
QList<QuizItem> FiveItems() {
    return {
        MakeItem(" Capital of France? ", {"Paris", " Lyon", "Nice ", "Lille"}, 1, " Think of the tower. "),
        MakeItem("Paris is the capital of [ans].", {"France", "Spain", "Peru", "Chile"}, 1, {},
                 QuizItem::TrueFalse),
        MakeItem("Largest planet?", {"Mars", "Jupiter", "Venus", "<static>None <ans=1>"}, 2,
                 "<header>Hint</header>\r\nGas giant.\r\n<separator>\r\nMore"),
        MakeItem("2 + 2?", {"3", "4", "5", "6"}, 2),
        MakeItem("Colour of the sky?", {"Red", "Green", "Blue", "Grey"}, 3, "<b>Mostly</b> blue"),
    };
}

// Row numbers 0 to count-1.
QList<int> Rows(int count) {
    QList<int> rows;
    for (int row = 0; row < count; ++row)
        rows.append(row);
    return rows;
}

} // namespace

class tst_ItemClipboard : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<int>("copied");
        QTest::addColumn<bool>("trimmed");
        QTest::addRow("one item") << 1 << true;
        QTest::addRow("five items") << 5 << false;
    }
    // Pasting back adds exactly the items copied, with no duplicate check; one item alone is trimmed.
    void roundTrip() {
        QFETCH(int, copied);
        QFETCH(bool, trimmed);
        Fixture f(FiveItems());
        const std::optional<QString> text = CopyItems(f.list, f.database, 0, Rows(copied));
        QVERIFY(text);
        // Each item is seven fields and every field but the last is followed by a separator, so
        // there are 7n-1 separators: 6 for one item, 34 for five.
        QCOMPARE(text->count(ClipboardFieldSeparator), 7 * copied - 1);

        const PasteOutcome outcome = PasteItems(*text, f.database, f.list);
        QCOMPARE(outcome.status, PasteStatus::Pasted);
        // Pasted items are appended after the five already there, so their rows are 5 up to
        // 5+copied-1.
        QCOMPARE(outcome.addedRows, Rows(5 + copied).mid(5));
        QCOMPARE(f.database.ItemCount(), 5 + copied);
        for (int n = 1; n <= copied; ++n) {
            // The whole item comes back, a True/False item as True/False, reviews and all.
            QuizItem expected = FiveItems()[n - 1];
            if (trimmed) {
                expected.QuestionText = expected.QuestionText.trimmed();
                expected.ReviewsText = expected.ReviewsText.trimmed();
            }
            QCOMPARE(f.database.Item(5 + n), expected);
            // The new list entry at row 4+n points at item 5+n and shows the text ListEntryText
            // gives for it.
            QCOMPARE(f.list.Entry(4 + n), (ListEntry{ListEntryText(expected), 5 + n}));
        }
    }

    // One entry copies its item as stored: every review page with its header, choice D raw.
    void copyOneTakesTheStoredItem() {
        Fixture f(FiveItems());
        // The stored fields are joined by " || " with the correct choice as a number, and the
        // reviews keep their "\r\n" breaks.
        QCOMPARE(CopyItems(f.list, f.database, 2, {2}),
                 QString("Largest planet? || Mars || Jupiter || Venus || <static>None <ans=1> || 2 || "
                         "<header>Hint</header>\r\nGas giant.\r\n<separator>\r\nMore"));
        // No current row and no selection gives nothing to copy.
        QCOMPARE(CopyItems(f.list, f.database, -1, {}), std::nullopt);
    }

    void copySeveralInListOrder() {
        Fixture f(FiveItems());
        // With current row 4 and selection {3, 1}, the text begins with row 1's item and ends with
        // row 3's, so items come in list order. The True/False item gets a "<mode=tf>" prefix, and
        // empty reviews leave a trailing " || ".
        const QString text = *CopyItems(f.list, f.database, 4, {3, 1});
        QVERIFY(text.startsWith("<mode=tf>Paris is the capital of [ans]. || France"));
        QVERIFY(text.endsWith(" || 2 + 2? || 3 || 4 || 5 || 6 || 2 || "));
    }

    void pasteFailures_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PasteStatus>("status");
        // Text without any separator is not treated as a paste at all; fields that do not come in
        // whole sevens make it fail.
        QTest::addRow("no separator") << "Just some text" << PasteStatus::NothingToPaste;
        QTest::addRow("too few fields") << "Q || a || b" << PasteStatus::Failed;
        QTest::addRow("one field too many") << "Q || a || b || c || d || 1 || r || x" << PasteStatus::Failed;
        QTest::addRow("second item short")
            << "Q || a || b || c || d || 1 || r || Q2 || a" << PasteStatus::Failed;
        QTest::addRow("second correct choice too large")
            << "Q || a || b || c || d || 1 || r || Q2 || a || b || c || d || 99999 || r"
            << PasteStatus::Failed;
    }
    // A paste that fails adds nothing at all, not even the items before the failure.
    void pasteFailures() {
        QFETCH(QString, text);
        QFETCH(PasteStatus, status);
        Fixture f(FiveItems());
        // The designated initializer leaves every other member of the outcome at its default, so a
        // failure must add no rows.
        QCOMPARE(PasteItems(text, f.database, f.list), PasteOutcome{.status = status});
        QCOMPARE(f.database.Items, FiveItems());
        QCOMPARE(f.list.Count(), 5);
    }

    void pasteIntoAnEmptyDatabase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<qint16>("firstCorrect");
        // The correct choice is read from its leading digits, so "3abc" gives 3 and "2.5" gives 2.
        // The blanks at the two ends of the whole text reach neither the question nor the reviews.
        QTest::addRow("one item") << " Q || a || b || c || d || 3abc || r " << QStringList{"Q"} << qint16(3);
        QTest::addRow("two items") << "Q || a || b || c || d || 2.5 || r || Q2 || a || b || c || d || 4 || "
                                   << QStringList{"Q", "Q2"} << qint16(2);
    }
    // The blank item of an empty database is filled first; no blank item is left behind.
    void pasteIntoAnEmptyDatabase() {
        QFETCH(QString, text);
        QFETCH(QStringList, questions);
        QFETCH(qint16, firstCorrect);
        Fixture f({});
        const PasteOutcome outcome = PasteItems(text, f.database, f.list);
        QCOMPARE(outcome.addedRows, Rows(int(questions.size())));
        QCOMPARE(f.database.ItemCount(), questions.size());
        for (int n = 1; n <= f.database.ItemCount(); ++n) {
            QCOMPARE(f.database.Item(n).QuestionText, questions[n - 1]);
            QCOMPARE(f.list.Entry(n - 1).itemIndex, n);
        }
        QCOMPARE(f.database.Item(1).CorrectChoice, firstCorrect);
    }
};

QTEST_GUILESS_MAIN(tst_ItemClipboard)
#include "tst_ItemClipboard.moc"
