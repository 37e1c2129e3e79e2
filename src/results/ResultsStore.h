#pragma once
// Where attempts are kept and what is asked of them: one small interface over the embedded
// SQLite file and a shared PostgreSQL server. Both hold the same schema (ResultsSchema.h); every
// figure of the item analysis is computed by the engine, never by reading every answer.

#include "Attempt.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

enum class ResultsEngine { SQLite, PostgreSQL };

// Why results could not be read or written, with a sentence for the user.
struct ResultsFailure {
    enum class Kind {
        Unreachable,  // the server does not answer
        Refused,      // the server refused the login or the database
        NotADatabase, // the file is something else
        Damaged,      // the file is a damaged database
        NewerSchema,  // written by a newer version of the program
        ReadOnly,     // the file or its folder cannot be written
        Locked,       // another program holds the file longer than the busy timeout
        Failed,       // anything else the engine reported
    };
    Kind kind = Kind::Failed;
    QString message;
};

// A value, or why there is none.
template <class T> struct ResultsOutcome {
    T value{};
    std::optional<ResultsFailure> failure;
    bool ok() const { return !failure; }
};

// Which attempts a question is about. Empty fields do not filter.
struct AttemptFilter {
    QString databaseFile; // the file name, without folder
    QByteArray versionHash;
    QString taker;
    QDateTime from; // started at or after
    QDateTime to;   // started before
};

enum class AttemptColumn { Started, Taker, Score, Grade, Correct, Wrong, Duration, End };

struct AttemptOrder {
    AttemptColumn column = AttemptColumn::Started;
    bool descending = true;
};

// The item analysis of one item over a set of attempts (the definitions are in the README).
struct ItemFigures {
    QByteArray itemHash;
    int itemNumber = 0; // the item's number in the latest attempt that ran it
    int presented = 0;  // answered in this many attempts (n)
    int notReached = 0; // shown or due but never answered
    int right = 0;
    std::optional<double> facility;       // percent right of presented; none when presented is 0
    std::optional<double> discrimination; // point-biserial with the rest score; none when undefined
    std::array<double, 4> choiceShares{}; // percent of presented choosing authored A to D
    QString rightChoice; // the choice whose answers were right ("A" to "D", "T" or "F"); empty
                         // when no answer was right
    std::optional<double> meanSeconds;
    // Over every answer of the item, reached or not.
    int slashUsed = 0;
    int randoluteUsed = 0;
    int laterCount = 0;
};

// Score bins of 10 points: 0-9, 10-19, ..., 90-100.
using ScoreDistribution = std::array<int, 10>;

class ResultsStore {
public:
    virtual ~ResultsStore() = default;

    virtual ResultsEngine Engine() const = 0;
    // Where the results are, for messages: the file path or "host:port/database".
    virtual QString Location() const = 0;

    // Writes the attempt and its answers in one transaction. An attempt whose id is already
    // stored is left as it is and counts as recorded.
    virtual std::optional<ResultsFailure> Record(const Attempt& attempt) = 0;

    // Attempts without their answers, in the order asked, a page at a time.
    virtual ResultsOutcome<int> CountAttempts(const AttemptFilter& filter) = 0;
    virtual ResultsOutcome<QList<Attempt>> Attempts(const AttemptFilter& filter, AttemptOrder order,
                                                    int offset, int limit) = 0;
    // One attempt with its answers, or an empty id when there is none.
    virtual ResultsOutcome<Attempt> AttemptById(const QUuid& id) = 0;
    // The names of the takers of the attempts, sorted.
    virtual ResultsOutcome<QStringList> Takers(const AttemptFilter& filter) = 0;

    virtual ResultsOutcome<QList<ItemFigures>> ItemAnalysis(const AttemptFilter& filter) = 0;
    virtual ResultsOutcome<ScoreDistribution> Scores(const AttemptFilter& filter) = 0;

    // Removes the attempts and their answers; the number removed.
    virtual ResultsOutcome<int> Delete(const AttemptFilter& filter) = 0;
};
