// The item analysis against figures worked out apart: seeded random attempts checked by a plain
// computation of every figure straight from its definition, small cases worked out by hand, and
// the reasons an item is flagged.
#include "ItemFlags.h"
#include "StoreFixture.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace {

// The largest absolute difference Near accepts between a figure from the store and one worked out
// here. The two may add their terms in a different order.
constexpr double Tolerance = 1e-9;
// The base of every start in this file. Attempts start at offsets in milliseconds from it, and the
// removal span is measured from it.
const QDateTime Epoch = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

// Fills the fields the analysis is not checked on with fixed values, and every attempt lasts 300
// seconds. The answers, questionCount and the totals are left to the caller.
Attempt NewAttempt(const QByteArray& version, const QString& taker, qint64 startedMs) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = QStringLiteral("quiz.mcv");
    attempt.databaseTitle = QStringLiteral("Quiz");
    attempt.machine = QStringLiteral("lab-1");
    attempt.grade = QStringLiteral("B");
    attempt.versionHash = version;
    attempt.taker = taker;
    attempt.started = Epoch.addMSecs(startedMs);
    attempt.ended = attempt.started.addSecs(300);
    return attempt;
}

// Two absent values agree, an absent and a present value never do, and two present values agree
// within Tolerance.
bool Near(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) <= Tolerance);
}

// Seventeen significant digits, so a failure message shows differences that the default six digits
// would hide.
QString Show(const std::optional<double>& value) {
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("none");
}

// --- The random attempts and their figures worked out apart -------------------------------------

// How likely a taker of ability 0 to 1 gets the item right, and how the item is answered.
enum class Behaviour { Ordinary, Hard, Easy, AgainstTheTest, OneDistractor, TrueFalse };

// One item of the random quiz. Its hash names it in every attempt, whatever number it is shown
// under. staticD only swaps the shown order "BDAC" for "CAB"; wrong letters are still drawn from
// all of ABCD.
struct ItemSpec {
    QByteArray hash;
    Behaviour behaviour;
    QChar rightLetter;
    bool staticD = false;
};

// Ability runs from 0 to 1. Ordinary and true/false items rise from 0.2 to 0.8 with ability.
// AgainstTheTest falls from 0.9 at ability 0 to 0.1 at 1, so strong takers miss it and its
// discrimination tends negative. The fixed chances ignore ability.
double ChanceRight(Behaviour behaviour, double ability) {
    switch (behaviour) {
    case Behaviour::Hard:
        return 0.1;
    case Behaviour::Easy:
        return 0.995;
    case Behaviour::AgainstTheTest:
        return 0.9 - 0.8 * ability;
    case Behaviour::OneDistractor:
        return 0.5;
    case Behaviour::Ordinary:
    case Behaviour::TrueFalse:
        break;
    }
    return 0.2 + 0.6 * ability;
}

// The figures of one item, from the answers one by one.
struct Expected {
    // presented counts only reached answers; notReached counts the rest.
    int presented = 0;
    int notReached = 0;
    int right = 0;
    // Answers counted by letter A to D. True/false letters are not counted here.
    std::array<int, 4> chose{};
    double seconds = 0;
    int slash = 0;
    int randolute = 0;
    int later = 0;
    // -1 lies below every start these tests use, so the first attempt seen always sets
    // latestNumber.
    qint64 latestStarted = -1;
    int latestNumber = 0;
    QList<std::pair<double, double>> pairs; // (x, rest score) of the attempts with a rest score
};

// Pearson's r by the two-pass textbook formula. No variance means every value is the same.
std::optional<double> Pearson(const QList<std::pair<double, double>>& pairs) {
    // Fewer than two pairs give no r, because a single point has no spread.
    if (pairs.size() < 2)
        return std::nullopt;
    const auto allSame = [&](auto member) {
        return std::all_of(pairs.begin(), pairs.end(),
                           [&](const auto& p) { return member(p) == member(pairs[0]); });
    };
    // Sameness is tested on the values themselves, not on sxx or srr. As the "in fifths" hand case
    // notes, equal rest scores of 3/5 can leave sums of squares a few units in the last place
    // above zero, which would yield a meaningless r instead of none.
    if (allSame([](const auto& p) { return p.first; }) || allSame([](const auto& p) { return p.second; }))
        return std::nullopt;
    double meanX = 0, meanR = 0;
    for (const auto& [x, r] : pairs) {
        meanX += x;
        meanR += r;
    }
    meanX /= pairs.size();
    meanR /= pairs.size();
    double sxr = 0, sxx = 0, srr = 0;
    for (const auto& [x, r] : pairs) {
        sxr += (x - meanX) * (r - meanR);
        sxx += (x - meanX) * (x - meanX);
        srr += (r - meanR) * (r - meanR);
    }
    // Example: pairs (1, 1) and (0, 0) have both means 0.5, so sxr = 0.25 + 0.25 = 0.5 and sxx =
    // srr = 0.5. That gives r = 0.5 / 0.5 = 1, the "two answers agreeing" case.
    return sxr / std::sqrt(sxx * srr);
}

// The flags from their definitions; a distractor is a wrong choice of a multiple-choice item, and
// which choice is right shows only in answers that were right.
QStringList ExpectedFlags(const ItemSpec& spec, const Expected& e, std::optional<double> facility,
                          std::optional<double> discrimination) {
    // Flags are appended in the order hard, easy, against, then distractors A to D. They are
    // compared as a list, so ItemFlags must keep this order.
    QStringList flags;
    // Ten or more presented answers mean facility is set before it is read. Only strictly below 20
    // is hard and strictly above 95 is easy, so 20 and 95 themselves raise no flag.
    if (e.presented >= 10 && *facility < 20)
        flags << "hard";
    if (e.presented >= 10 && *facility > 95)
        flags << "easy";
    // An absent discrimination raises no flag.
    if (e.presented >= 10 && discrimination && *discrimination < 0)
        flags << "works against the test";
    // Twenty answers are needed, and true/false items have no distractors. The right letter itself
    // is never flagged, even when nobody chose it.
    if (e.presented >= 20 && e.right > 0 && spec.behaviour != Behaviour::TrueFalse)
        for (int choice = 0; choice < 4; ++choice)
            if (QChar('A' + choice) != spec.rightLetter && e.chose[choice] == 0)
                flags << QString("distractor never chosen (%1)").arg(QChar('A' + choice));
    return flags;
}

// Every draw comes from one generator, so a seed fixes every attempt. nextSlot carries on across
// Make calls, so the attempts of a later call start later.
class RandomAttempts {
public:
    explicit RandomAttempts(quint32 seed) : random(seed) {}

    // Runs of `items` under `version`, each with its own taker, ability, length, order and end.
    // The items' numbers move between runs, as in a database reordered now and then.
    QList<Attempt> Make(const QByteArray& version, const QList<ItemSpec>& items, int count) {
        QList<Attempt> attempts;
        for (int i = 0; i < count; ++i) {
            // Each attempt gets its own minute: slot 3 starts between 180000 and 239999 ms after
            // Epoch. Starts therefore never tie, and they increase in the order made.
            const qint64 startedMs = (nextSlot++) * 60000 + random.bounded(60000);
            Attempt attempt = NewAttempt(version, Takers[random.bounded(int(std::size(Takers)))], startedMs);
            // The item at index i is shown under number (i + shift) mod n + 1. With seven items,
            // index 2 and shift 6 give number 2.
            const int shift = random.bounded(int(items.size()));
            const double ability = random.generateDouble();
            QList<int> order(items.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            // Some runs hold a single question, so that some attempts have no rest score.
            const int length = random.bounded(10) == 0 ? 1 : 3 + random.bounded(int(items.size()) - 2);
            const bool unfinished = random.bounded(4) == 0;
            // An unfinished run reaches 0 to length − 1 questions, so at least its last question
            // is left unanswered.
            const int reached = unfinished ? random.bounded(length) : length;
            for (int position = 1; position <= length; ++position) {
                const int index = order[position - 1];
                const ItemSpec& spec = items[index];
                AnswerRecord answer;
                answer.position = position;
                answer.itemNumber = (index + shift) % items.size() + 1;
                answer.itemHash = spec.hash;
                answer.shownOrder = spec.behaviour == Behaviour::TrueFalse ? "T"
                                    : spec.staticD                         ? "CAB"
                                                                           : "BDAC";
                answer.seconds = random.bounded(600) / 10.0;
                answer.slash = random.bounded(5) == 0;
                answer.randolute = random.bounded(7) == 0;
                answer.laterCount = random.bounded(3);
                // Answers past `reached` get no chosen letter and keep right false. Their seconds,
                // slash, randolute and later count are still drawn, and WorkOut counts the last
                // three of these for every answer.
                if (position <= reached) {
                    answer.right = random.generateDouble() < ChanceRight(spec.behaviour, ability);
                    answer.chosen = answer.right ? QString(spec.rightLetter) : WrongLetter(spec);
                }
                attempt.answers.append(answer);
            }
            // Only questionCount is set; correct, wrong and score keep their defaults.
            attempt.questionCount = length;
            attempts.append(attempt);
        }
        return attempts;
    }

    // Public so the test can shuffle with this same generator, which keeps the whole run fixed by
    // the seed.
    QRandomGenerator random;

private:
    // True/false flips the right letter. OneDistractor always gives the first wrong letter, so
    // with A right every wrong answer is B and C and D are never chosen. Other items pick evenly
    // among the three wrong letters.
    QString WrongLetter(const ItemSpec& spec) {
        if (spec.behaviour == Behaviour::TrueFalse)
            return spec.rightLetter == 'T' ? "F" : "T";
        QString wrong = "ABCD";
        wrong.remove(spec.rightLetter);
        if (spec.behaviour == Behaviour::OneDistractor)
            return wrong.left(1);
        return wrong.mid(random.bounded(3), 1);
    }

    // Includes "Bo", whose attempts the removal test deletes.
    static constexpr const char* Takers[] = {"Ana", "Bo", "Chen", "Dara", "Eli"};
    qint64 nextSlot = 0;
};

// One item per behaviour, plus a second ordinary item with the static order. CompareWithWorkOut
// looks up each item's spec here by hash without a check, so every item it checks must come from
// this list.
const QList<ItemSpec> SpecItems{
    {"item-ordinary", Behaviour::Ordinary, 'B'},
    {"item-hard", Behaviour::Hard, 'A'},
    {"item-easy", Behaviour::Easy, 'C'},
    {"item-against", Behaviour::AgainstTheTest, 'D'},
    {"item-distractor", Behaviour::OneDistractor, 'A'},
    {"item-static-d", Behaviour::Ordinary, 'D', true},
    {"item-true-false", Behaviour::TrueFalse, 'F'},
};

// A first pass over each attempt counts its reached answers and the right ones among them. The
// second pass gives each answer a rest score: the share right among the attempt's other reached
// answers. With 4 reached and 3 right, a right answer gets (3 − 1) / 3 = 2/3 and a wrong one 3 / 3
// = 1.
std::map<QByteArray, Expected> WorkOut(const QList<Attempt>& attempts) {
    std::map<QByteArray, Expected> items;
    for (const Attempt& attempt : attempts) {
        int reached = 0, rightCount = 0;
        for (const AnswerRecord& answer : attempt.answers) {
            reached += answer.Reached();
            rightCount += answer.Reached() && answer.right;
        }
        const qint64 started = attempt.started.toMSecsSinceEpoch();
        for (const AnswerRecord& answer : attempt.answers) {
            Expected& e = items[answer.itemHash];
            // Slash, randolute and later uses count whether or not the question was reached.
            e.slash += answer.slash;
            e.randolute += answer.randolute;
            e.later += answer.laterCount;
            // The expected number is the one from the attempt with the latest start. The strict
            // comparison keeps the first one seen on a tie.
            if (started > e.latestStarted) {
                e.latestStarted = started;
                e.latestNumber = answer.itemNumber;
            }
            if (!answer.Reached()) {
                ++e.notReached;
                continue;
            }
            ++e.presented;
            e.right += answer.right;
            e.seconds += answer.seconds;
            // True/false letters are not in "ABCD", so they add no choice count.
            const qsizetype letter = QStringLiteral("ABCD").indexOf(answer.chosen);
            if (letter >= 0)
                ++e.chose[letter];
            // Only attempts with two or more reached answers give a pair; with one there is
            // nothing left to score.
            if (reached > 1)
                e.pairs.append({answer.right ? 1.0 : 0.0, double(rightCount - answer.right) / (reached - 1)});
        }
    }
    return items;
}

// The figures of `got` against those worked out, item by item; the flags found go to `flagsSeen`.
// `numbers`: whether the item's number must be that of its latest attempt.
void CompareWithWorkOut(const QList<ItemFigures>& got, const std::map<QByteArray, Expected>& expected,
                        const QByteArray& context, bool numbers, QSet<QString>& flagsSeen) {
    // A failing QVERIFY or QCOMPARE here returns only from this function, so callers must check
    // QTest::currentTestFailed afterwards.
    QVERIFY2(got.size() == qsizetype(expected.size()), context);
    for (const ItemFigures& item : got) {
        const auto found = expected.find(item.itemHash);
        QVERIFY2(found != expected.end(), context + ": " + item.itemHash);
        const Expected& e = found->second;
        const ItemSpec& spec = *std::find_if(SpecItems.begin(), SpecItems.end(),
                                             [&](const ItemSpec& s) { return s.hash == item.itemHash; });
        const QByteArray where = context + ", " + item.itemHash;
        // Every expected item was shown at least once, reached or not.
        QVERIFY2(e.presented + e.notReached > 0, where);
        QCOMPARE(item.presented, e.presented);
        QCOMPARE(item.notReached, e.notReached);
        QCOMPARE(item.right, e.right);
        if (numbers)
            QCOMPARE(item.itemNumber, e.latestNumber);
        QCOMPARE(item.slashUsed, e.slash);
        QCOMPARE(item.randoluteUsed, e.randolute);
        QCOMPARE(item.laterCount, e.later);
        // 100 × right / presented, so 3 right of 5 gives 60. There is no value when nothing was
        // presented.
        const std::optional<double> facility =
            e.presented > 0 ? std::optional(100.0 * e.right / e.presented) : std::nullopt;
        QVERIFY2(Near(item.facility, facility), where + ": facility " + Show(item.facility).toLatin1());
        const std::optional<double> discrimination = Pearson(e.pairs);
        QVERIFY2(Near(item.discrimination, discrimination),
                 where + ": discrimination " + Show(item.discrimination).toLatin1() + ", worked out " +
                     Show(discrimination).toLatin1());
        // With nothing presented, the mean time and choice shares have no value. Every flag needs
        // at least ten answers anyway.
        if (e.presented == 0)
            continue;
        QVERIFY2(Near(item.meanSeconds, e.seconds / e.presented), where);
        for (int choice = 0; choice < 4; ++choice)
            QVERIFY2(Near(item.choiceShares[choice], 100.0 * e.chose[choice] / e.presented), where);
        const QStringList flags = ExpectedFlags(spec, e, facility, discrimination);
        QCOMPARE(ItemFlags(item), flags);
        for (const QString& flag : flags)
            flagsSeen.insert(flag.section(' ', 0, 2));
    }
}

// The filter as given, which reads the kept totals, and the same attempts read from their answers
// (a start from the epoch on selects them all).
QList<std::pair<QByteArray, AttemptFilter>> BothPaths(const AttemptFilter& filter) {
    AttemptFilter fromAnswers = filter;
    fromAnswers.from = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    return {{"kept totals", filter}, {"answers", fromAnswers}};
}

// --- Small cases worked out by hand -------------------------------------------------------------

// One attempt per string, "1+ 2- 3." : item 1 answered right (choosing A), item 2 wrong (B),
// item 3 not reached; "1#4+" is item 1 under the number 4. Each attempt starts after the one
// before.
void RecordByHand(ResultsStore& store, const QStringList& attempts) {
    // Attempt i starts i minutes after Epoch, and all are taken by "Ana" under version "hand".
    for (int i = 0; i < attempts.size(); ++i) {
        Attempt attempt = NewAttempt("hand", "Ana", i * 60000);
        const QStringList answers = attempts[i].split(' ');
        for (int position = 1; position <= answers.size(); ++position) {
            const QString& token = answers[position - 1];
            AnswerRecord answer;
            answer.position = position;
            // chopped(1) drops the mark, and '#' splits off a number. "1#4+" gives hash "item-1"
            // and number 4; "2." gives hash "item-2" and number 2.
            const QStringList item = token.chopped(1).split('#');
            answer.itemHash = "item-" + item[0].toLatin1();
            answer.itemNumber = item.value(1, item[0]).toInt();
            answer.shownOrder = "ABCD";
            answer.seconds = 10;
            answer.right = token.endsWith('+');
            // A right answer chose A and a wrong one chose B; an unreached one chose nothing.
            if (!token.endsWith('.'))
                answer.chosen = answer.right ? "A" : "B";
            attempt.answers.append(answer);
        }
        QVERIFY(!store.Record(attempt));
    }
}

// NaN stands for none in the hand cases and the flag rows, which hold plain doubles.
std::optional<double> Optional(double value) {
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

const std::pair<ResultsEngine, const char*> Engines[]{{ResultsEngine::SQLite, "SQLite"},
                                                      {ResultsEngine::PostgreSQL, "PostgreSQL"}};

// The expected figures of item 1 after `attempts` are recorded.
struct HandCase {
    const char* name;
    QStringList attempts;
    int presented;
    int notReached;
    int right;
    double facility;       // NaN: none
    double discrimination; // NaN: none
};

const double None = std::nan("");

// Two more worked cases. In "two answers disagreeing", item 1 is right with rest score 0 and wrong
// with rest score 1, so r = −1. In "everyone right", item 1 never varies, so there is no r even
// though facility is 100.
const HandCase HandCases[]{
    // Item 1 against the rest scores 1, 1/2, 1/2, 1/2 of the first four attempts: r = 1/√3. The
    // fifth answered item 1 alone and has no rest score: it counts everywhere else.
    {"the rest score leaves the item out",
     {"1+ 2+ 3+", "1- 2+ 3-", "1- 2- 3+", "1+ 2+ 3-", "1+ 2. 3."},
     5,
     0,
     3,
     60,
     1 / std::sqrt(3.0)},
    {"never answered", {"1. 2+", "1. 2-"}, 0, 2, 0, None, None},
    {"one answer", {"1+ 2-", "2+ 1."}, 1, 1, 1, 100, None},
    {"everyone right", {"1+ 2+", "1+ 2-", "1+ 2+"}, 3, 0, 3, 100, None},
    {"everyone wrong", {"1- 2+", "1- 2-"}, 2, 0, 0, 0, None},
    {"the rest score never varies", {"1+ 2+ 3+", "1- 2+ 3+"}, 2, 0, 1, 50, None},
    // Three rest scores of 3/5: their sums leave a variance of a few units in the last place.
    {"the rest score never varies, in fifths",
     {"1+ 2+ 3+ 4+ 5- 6-", "1- 2+ 3+ 4+ 5- 6-", "1+ 2+ 3+ 4+ 5- 6-"},
     3,
     0,
     2,
     200.0 / 3,
     None},
    {"two answers agreeing", {"1+ 2+", "1- 2-"}, 2, 0, 1, 50, 1},
    {"two answers disagreeing", {"1+ 2-", "2+ 1-"}, 2, 0, 1, 50, -1},
    // The rest score is the same under each number the item had, but differs between them.
    {"the rest score varies only across numbers", {"1+ 2+", "1- 2+", "1#2+ 2-", "1#2- 2-"}, 4, 0, 2, 50, 0},
};

} // namespace

// One fixture serves every slot. Each test takes a fresh file or database from it, so no test sees
// another's attempts.
class tst_ItemAnalysis : public QObject {
    Q_OBJECT

    StoreFixture fixture;

private slots:
    void figuresMatchTheirDefinitions_data() {
        QTest::addColumn<ResultsEngine>("engine");
        QTest::addColumn<quint32>("seed");
        // Three seeds on each engine, six rows in all.
        for (const auto& [engine, name] : Engines)
            for (quint32 seed : {1u, 2u, 3u})
                QTest::addRow("%s, seed %u", name, seed) << engine << seed;
    }
    // Another version of the quiz shares most items; its attempts must not count.
    void figuresMatchTheirDefinitions() {
        QFETCH(ResultsEngine, engine);
        QFETCH(quint32, seed);
        REQUIRE_SERVER_FOR(engine, fixture);
        // The other version shares the first five items, so only the version filter keeps its
        // answers out of their figures. "item-new" appears in this version alone.
        QList<ItemSpec> otherVersion = SpecItems.mid(0, 5);
        otherVersion << ItemSpec{"item-new", Behaviour::Ordinary, 'C'};
        RandomAttempts random(seed);
        // The expected figures come from these 200 attempts alone. The 60 attempts of version-2
        // are made after them, from the same generator.
        const QList<Attempt> attempts = random.Make("version-1", SpecItems, 200);
        QList<Attempt> all = attempts + random.Make("version-2", otherVersion, 60);
        // Written in no particular order: the latest attempt is found by its start.
        std::shuffle(all.begin(), all.end(), random.random);
        auto store = StoreFixture::Open(fixture.FreshPlace(engine));
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        for (const Attempt& attempt : all)
            QVERIFY(!store.value->Record(attempt));

        AttemptFilter filter;
        filter.versionHash = "version-1";
        const std::map<QByteArray, Expected> expected = WorkOut(attempts);
        // Both paths are checked against one workout, so they must give the same figures.
        for (const auto& [path, pathFilter] : BothPaths(filter)) {
            const ResultsOutcome<QList<ItemFigures>> outcome = store.value->ItemAnalysis(pathFilter);
            QVERIFY(outcome.ok());
            QSet<QString> flagsSeen;
            CompareWithWorkOut(outcome.value, expected, "seed " + QByteArray::number(seed) + ", " + path,
                               true, flagsSeen);
            // Stops at the first failure, because a failure inside CompareWithWorkOut does not end
            // this test.
            if (QTest::currentTestFailed())
                return;
            // The attempts are made to show every kind of flag at least once.
            QCOMPARE(flagsSeen,
                     (QSet<QString>{"hard", "easy", "works against the", "distractor never chosen"}));
        }
    }

    // Removing attempts takes their answers off the kept totals: after each removal both ways of
    // reading agree with the figures worked out over what remains, in each version. The number an
    // item is shown under is left out of the kept totals' check: a removed latest attempt may
    // leave it as it was.
    void removedAttemptsLeaveTheirFigures_data() { AddEngineRows(); }
    void removedAttemptsLeaveTheirFigures() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        RandomAttempts random(7);
        QList<Attempt> remaining =
            random.Make("version-1", SpecItems, 150) + random.Make("version-2", SpecItems.mid(2, 4), 50);
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        auto store = StoreFixture::Open(place);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        for (const Attempt& attempt : remaining)
            QVERIFY(!store.value->Record(attempt));

        struct Removal {
            const char* what;
            AttemptFilter filter;
        };
        AttemptFilter taker;
        taker.taker = "Bo";
        AttemptFilter span; // the attempts start a minute apart
        span.versionHash = "version-1";
        // Starts from 30 to 90 minutes. Slot 89 starts before 90 minutes and slot 29 before 30, so
        // the span holds slots 30 to 89. These are all version-1, less any already removed with
        // "Bo".
        span.from = Epoch.addSecs(30 * 60);
        span.to = Epoch.addSecs(90 * 60);
        // Applied in turn: a taker, then the span, then an empty filter that removes whatever is
        // left.
        const Removal removals[]{{"a taker", taker}, {"an hour of one version", span}, {"everything", {}}};
        for (const Removal& removal : removals) {
            // Mirrors the filter's meaning as these tests use it: empty or invalid fields do not
            // restrict, `from` is inclusive and `to` is exclusive.
            const auto removes = [&](const Attempt& a) {
                const AttemptFilter& f = removal.filter;
                return (f.taker.isEmpty() || a.taker == f.taker) &&
                       (f.versionHash.isEmpty() || a.versionHash == f.versionHash) &&
                       (!f.from.isValid() || a.started >= f.from) && (!f.to.isValid() || a.started < f.to);
            };
            const qsizetype before = remaining.size();
            remaining.removeIf(removes);
            const ResultsOutcome<int> removed = store.value->Delete(removal.filter);
            QVERIFY(removed.ok());
            // Each removal must take something away, or the checks after it would prove nothing.
            QVERIFY2(removed.value > 0, removal.what);
            QCOMPARE(removed.value, before - remaining.size());
            for (const QByteArray version : {"version-1", "version-2"}) {
                QList<Attempt> ofVersion = remaining;
                ofVersion.removeIf([&](const Attempt& a) { return a.versionHash != version; });
                AttemptFilter filter;
                filter.versionHash = version;
                for (const auto& [path, pathFilter] : BothPaths(filter)) {
                    const ResultsOutcome<QList<ItemFigures>> outcome = store.value->ItemAnalysis(pathFilter);
                    QVERIFY(outcome.ok());
                    QSet<QString> flagsSeen;
                    CompareWithWorkOut(outcome.value, WorkOut(ofVersion),
                                       "after removing " + QByteArray(removal.what) + ", " + version + ", " +
                                           path,
                                       path == "answers", flagsSeen);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
        QVERIFY(remaining.isEmpty());
        // An empty table shows that the kept totals lose their rows together with their last
        // attempts, rather than just dropping to zero.
        QCOMPARE(StoreFixture::Connect(place)->Value("SELECT COUNT(*) FROM item_totals").toInt(), 0);
    }

    void smallCasesByHand_data() {
        QTest::addColumn<ResultsEngine>("engine");
        QTest::addColumn<int>("handCase");
        for (const auto& [engine, name] : Engines)
            for (int i = 0; i < int(std::size(HandCases)); ++i)
                QTest::addRow("%s, %s", name, HandCases[i].name) << engine << i;
    }
    // Only the first item returned is read, and it must be item-1.
    void smallCasesByHand() {
        QFETCH(ResultsEngine, engine);
        QFETCH(int, handCase);
        REQUIRE_SERVER_FOR(engine, fixture);
        const HandCase& expected = HandCases[handCase];
        auto store = StoreFixture::Open(fixture.FreshPlace(engine));
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        RecordByHand(*store.value, expected.attempts);
        // An empty filter selects every attempt.
        for (const auto& [path, filter] : BothPaths({})) {
            const ResultsOutcome<QList<ItemFigures>> outcome = store.value->ItemAnalysis(filter);
            QVERIFY(outcome.ok());
            QVERIFY2(!outcome.value.isEmpty(), path);
            const ItemFigures& item = outcome.value.first();
            QCOMPARE(item.itemHash, QByteArray("item-1"));
            QCOMPARE(item.presented, expected.presented);
            QCOMPARE(item.notReached, expected.notReached);
            QCOMPARE(item.right, expected.right);
            QVERIFY2(Near(item.facility, Optional(expected.facility)),
                     path + ": " + Show(item.facility).toLatin1());
            QVERIFY2(Near(item.discrimination, Optional(expected.discrimination)),
                     path + ": " + Show(item.discrimination).toLatin1());
            // A mean time exists exactly when at least one answer was presented.
            QCOMPARE(item.meanSeconds.has_value(), item.presented > 0);
        }
    }

    // The rows sit on each side of every threshold. 19.9 is hard and 20 is not; 95.1 is easy and
    // 95 is not; −0.01 works against the test. 9 or 19 answers are one short of what a flag needs.
    void flags_data() {
        QTest::addColumn<int>("presented");
        QTest::addColumn<double>("facility");
        QTest::addColumn<double>("discrimination"); // NaN: none
        QTest::addColumn<QString>("rightChoice");
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<QStringList>("flags");
        const double none = None;
        const QList<double> spread{40, 30, 20, 10};
        QTest::addRow("hard") << 10 << 19.9 << 0.3 << "A" << spread << QStringList{"hard"};
        QTest::addRow("hard needs ten answers") << 9 << 0.0 << 0.3 << "A" << spread << QStringList{};
        QTest::addRow("20 percent is not hard") << 10 << 20.0 << 0.3 << "A" << spread << QStringList{};
        QTest::addRow("easy") << 10 << 95.1 << 0.3 << "A" << spread << QStringList{"easy"};
        QTest::addRow("95 percent is not easy") << 10 << 95.0 << 0.3 << "A" << spread << QStringList{};
        QTest::addRow("works against the test")
            << 10 << 50.0 << -0.01 << "A" << spread << QStringList{"works against the test"};
        QTest::addRow("against needs ten answers") << 9 << 50.0 << -0.5 << "A" << spread << QStringList{};
        QTest::addRow("no discrimination") << 10 << 50.0 << none << "A" << spread << QStringList{};
        QTest::addRow("distractors at 20 answers")
            << 20 << 60.0 << 0.3 << "A" << QList<double>{60, 40, 0, 0}
            << QStringList{"distractor never chosen (C)", "distractor never chosen (D)"};
        QTest::addRow("distractors need 20 answers")
            << 19 << 60.0 << 0.3 << "A" << QList<double>{60, 40, 0, 0} << QStringList{};
        // C is right and has a share of 0, so it is not flagged; D, also at 0, is.
        QTest::addRow("an unchosen right choice is no distractor")
            << 20 << 0.0 << none << "C" << QList<double>{50, 50, 0, 0}
            << QStringList{"hard", "distractor never chosen (D)"};
        // An empty right choice means nobody answered right, so no zero share is flagged.
        QTest::addRow("nobody right: no choice is known wrong")
            << 20 << 0.0 << none << "" << QList<double>{0, 100, 0, 0} << QStringList{"hard"};
        QTest::addRow("true/false has no distractors")
            << 20 << 50.0 << 0.3 << "T" << QList<double>{0, 0, 0, 0} << QStringList{};
    }
    // Builds the figures from the row alone. The shares fill the four choice slots, A to D in
    // order.
    void flags() {
        QFETCH(int, presented);
        QFETCH(double, facility);
        QFETCH(double, discrimination);
        QFETCH(QString, rightChoice);
        QFETCH(QList<double>, shares);
        ItemFigures figures;
        figures.presented = presented;
        figures.facility = facility;
        figures.discrimination = Optional(discrimination);
        figures.rightChoice = rightChoice;
        std::copy(shares.begin(), shares.end(), figures.choiceShares.begin());
        // Compares with the row's "flags" column, order included.
        QTEST(ItemFlags(figures), "flags");
    }
};

QTEST_GUILESS_MAIN(tst_ItemAnalysis)
#include "tst_ItemAnalysis.moc"
