// What identifies a recorded attempt: the content hash of each item and of the quiz's version,
// and the taker's name from the computer account.
#include "ContentHash.h"
#include "DatabaseFixtures.h"
#include "TakerName.h"

#include <QTest>
#include <functional>

using ItemChange = std::function<void(QuizItem&)>;
// Registers the std::function type with Qt's metatype system so a QTest data column can carry one
// item mutation per row.
Q_DECLARE_METATYPE(ItemChange)

class tst_ResultsIdentity : public QObject {
    Q_OBJECT

    static QuizItem Sample() {
        // Baseline item for every test here, rebuilt on each call; tests compare a changed copy
        // against a fresh one, so the hash may depend only on the item's fields.
        return MakeItem("Capital of France?", {"Paris", "Lyon", "Nice", "Lille"}, 1, "Review");
    }

private slots:
    // The form is fixed: results stored by earlier versions of the program keep matching. The value
    // was computed apart (Python's hashlib over each field as "<UTF-8 length>:<UTF-8>").
    void theHashOfAnItemIsFixed() {
        const QByteArray hash = ItemContentHash(Sample());
        QCOMPARE(hash.size(), 64);
        QCOMPARE(hash, hash.toLower());
        QCOMPARE(hash, QByteArray("02eefa65cd6a7e97a8710d538ff8a347a676aca791d8e2334374fa7657c6bd52"));
        // A second, separately built sample must hash to the same bytes, so the hash takes in
        // nothing that varies between calls.
        QCOMPARE(ItemContentHash(Sample()), hash);
    }

    void everyFieldChangesTheHash_data() {
        QTest::addColumn<ItemChange>("change");
        QTest::addRow("question") << ItemChange([](QuizItem& item) { item.QuestionText += "?"; });
        // One row per choice; the lambda captures the index by value, so each row keeps its own
        // choice after the loop ends.
        for (int choice = 0; choice < 4; ++choice)
            QTest::addRow("choice %d", choice + 1)
                << ItemChange([choice](QuizItem& item) { item.Choices[choice] += " "; });
        // The sample's correct choice is 1, so setting 2 is a real change.
        QTest::addRow("correct choice") << ItemChange([](QuizItem& item) { item.CorrectChoice = 2; });
        QTest::addRow("true/false") << ItemChange(
            [](QuizItem& item) { item.QuestionMode = QuizItem::TrueFalse; });
        QTest::addRow("reviews") << ItemChange([](QuizItem& item) { item.ReviewsText.clear(); });
        // Text moved between neighbouring fields is another item.
        QTest::addRow("text moved between choices") << ItemChange([](QuizItem& item) {
            // Both forms join to "ParisLyon", so a hash over the bare concatenation could not tell
            // them apart; each field must be delimited, as the length prefix does.
            item.Choices[0] = "ParisL";
            item.Choices[1] = "yon";
        });
    }
    void everyFieldChangesTheHash() {
        QFETCH(ItemChange, change);
        QuizItem item = Sample();
        change(item);
        QVERIFY(ItemContentHash(item) != ItemContentHash(Sample()));
    }

    void theVersionIsTheSetOfItems() {
        const QuizItem first = Sample();
        QuizItem second = Sample();
        second.QuestionText = "Capital of Italy?";
        const QByteArray version = ItemsVersionHash({first, second});
        // Reordering the same items keeps the version.
        QCOMPARE(ItemsVersionHash({second, first}), version);
        QVERIFY(ItemsVersionHash({first}) != version);
        // A repeated item changes the version, so duplicates count and are not collapsed.
        QVERIFY(ItemsVersionHash({first, second, first}) != version);
        // A change inside one item's content changes the version.
        second.ReviewsText += ".";
        QVERIFY(ItemsVersionHash({first, second}) != version);
    }

    void takerNameFromTheAccount_data() {
        QTest::addColumn<QString>("gecos");
        QTest::addColumn<QString>("expected");
        // Only the text before the first comma is the name.
        QTest::addRow("full name with office fields") << "Ada Lovelace,Room 1,555,,"
                                                      << "Ada Lovelace";
        QTest::addRow("full name alone") << "Grace Hopper"
                                         << "Grace Hopper";
        // With no usable name, the account name passed as the second argument is returned.
        QTest::addRow("no GECOS") << ""
                                  << "ada";
        QTest::addRow("only empty fields") << ",,,"
                                           << "ada";
        // A name of only spaces counts as missing.
        QTest::addRow("blank name") << "  ,1"
                                    << "ada";
    }
    void takerNameFromTheAccount() {
        QFETCH(QString, gecos);
        QFETCH(QString, expected);
        QCOMPARE(TakerName(gecos, "ada"), expected);
    }

    // Depends on the account running the tests and only checks that some name comes back.
    void theRunningAccountHasAName() { QVERIFY(!DefaultTakerName().isEmpty()); }
};

QTEST_GUILESS_MAIN(tst_ResultsIdentity)
#include "tst_ResultsIdentity.moc"
