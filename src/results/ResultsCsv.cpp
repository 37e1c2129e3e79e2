/*
 * Turns the results store's attempts, their answers and its item analysis into CSV text on a
 * device. Each writer first writes a header row through CsvWriter, then one row per record,
 * passing each field through CsvField according to its Cell kind. Attempts and answers come
 * through ForEachAttempt, which reads the store in pages of PageSize ordered by start time. The
 * first failure, from the store or a short write on the device, ends the export and is returned;
 * rows already written stay on the device.
 */
#include "ResultsCsv.h"

#include "ItemFlags.h"

#include <functional>

namespace {

// Rows per store read. A page shorter than this is taken as the last, so 1000 attempts take three
// reads, the third of them empty.
constexpr int PageSize = 500;

// A field and how CsvField treats it. A cell built from braces alone, such as {a.taker}, keeps the
// Text default and so gets the formula guard.
struct Cell {
    QString value;
    CsvKind kind = CsvKind::Text;
};

Cell Number(qint64 value) {
    return {QString::number(value), CsvKind::Number};
}

// Fixed notation with the given number of decimals: 62.5 with 2 gives 62.50.
Cell Decimal(double value, int decimals) {
    return {QString::number(value, 'f', decimals), CsvKind::Number};
}

// An undefined figure is an empty field.
Cell Figure(const std::optional<double>& value, int decimals) {
    return value ? Decimal(*value, decimals) : Cell{{}, CsvKind::Number};
}

// Written in UTC with milliseconds, so the same instant reads the same whatever the exporting
// machine's time zone. As a Number it never gets the apostrophe.
Cell Time(const QDateTime& time) {
    return {time.toUTC().toString(Qt::ISODateWithMs), CsvKind::Number};
}

class CsvWriter {
public:
    explicit CsvWriter(QIODevice& out) : out(out) {}

    // Joins the fields with commas and ends the row with CRLF. The result is true only when the
    // device took every byte; write gives -1 on error, or a short count.
    bool Row(const QList<Cell>& cells) {
        QByteArray line;
        for (const Cell& cell : cells) {
            if (!line.isEmpty())
                line += ',';
            line += CsvField(cell.value, cell.kind);
        }
        line += "\r\n";
        return out.write(line) == line.size();
    }
    // The header names are Text, so they pass through the same quoting as data.
    bool Header(const QStringList& names) {
        QList<Cell> cells;
        for (const QString& name : names)
            cells.append({name, CsvKind::Text});
        return Row(cells);
    }
    // Uses the device's own error text, which describes the last failed operation on it.
    ResultsFailure Failure() const {
        return {ResultsFailure::Kind::Failed,
                QStringLiteral("The CSV could not be written: %1").arg(out.errorString())};
    }

private:
    QIODevice& out;
};

// Hands every attempt of the filter to `write`, oldest first, a page at a time.
std::optional<ResultsFailure>
ForEachAttempt(ResultsStore& store, const AttemptFilter& filter,
               const std::function<std::optional<ResultsFailure>(const Attempt&)>& write) {
    // Offset paging in start order, oldest first. The loop ends at the first page shorter than
    // PageSize, or at the first failure from the store or from write, which is returned as it is.
    for (int offset = 0;; offset += PageSize) {
        const ResultsOutcome<QList<Attempt>> page =
            store.Attempts(filter, {AttemptColumn::Started, false}, offset, PageSize);
        if (!page.ok())
            return page.failure;
        for (const Attempt& attempt : page.value)
            if (auto failure = write(attempt))
                return failure;
        if (page.value.size() < PageSize)
            return std::nullopt;
    }
}

} // namespace

// For example, the Text =1+1 is written as "'=1+1", the Number -3 stays -3, and a"b becomes
// "a""b". The apostrophe goes inside the quotes, before the text.
QByteArray CsvField(const QString& value, CsvKind kind) {
    static const QString formulaStarts = QStringLiteral("=+-@");
    const bool formula = kind == CsvKind::Text && !value.isEmpty() && formulaStarts.contains(value[0]);
    const bool quoted = formula || value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
    if (!quoted)
        return value.toUtf8();
    QString text = value;
    // Quotes are doubled before the field is wrapped, so the outer quotes are not doubled.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + (formula ? "'" : QByteArray()) + text.toUtf8() + '"';
}

std::optional<ResultsFailure> WriteAttemptsCsv(ResultsStore& store, const AttemptFilter& filter,
                                               QIODevice& out) {
    CsvWriter csv(out);
    // The header names and the row fields below must keep the same order and count; a column added
    // to one list needs its place in the other.
    if (!csv.Header({"id",
                     "database file",
                     "database title",
                     "version",
                     "taker",
                     "machine",
                     "started",
                     "ended",
                     "end",
                     "time limit",
                     "questions",
                     "correct",
                     "wrong",
                     "disputes",
                     "score",
                     "grade",
                     "genuineness",
                     "answers per minute",
                     "review seconds",
                     "slash used",
                     "randolute used"}))
        return csv.Failure();
    return ForEachAttempt(store, filter, [&](const Attempt& a) -> std::optional<ResultsFailure> {
        // Row gives true on success, so success moves on to the next attempt and a short write
        // ends the export. Rates and seconds use QString::number's default format, six significant
        // digits, not fixed decimals.
        if (csv.Row({{a.id.toString(QUuid::WithoutBraces)},
                     {a.databaseFile},
                     {a.databaseTitle},
                     {QString::fromLatin1(a.versionHash)},
                     {a.taker},
                     {a.machine},
                     Time(a.started),
                     Time(a.ended),
                     {AttemptEndName(a.end)},
                     Number(a.timeLimit),
                     Number(a.questionCount),
                     Number(a.correct),
                     Number(a.wrong),
                     Number(a.disputes),
                     Number(a.score),
                     {a.grade},
                     Number(a.genuineness),
                     {QString::number(a.answersPerMinute), CsvKind::Number},
                     {QString::number(a.reviewSeconds), CsvKind::Number},
                     Number(a.slashUsed),
                     Number(a.randoluteUsed)}))
            return std::nullopt;
        return csv.Failure();
    });
}

std::optional<ResultsFailure> WriteAnswersCsv(ResultsStore& store, const AttemptFilter& filter,
                                              QIODevice& out) {
    CsvWriter csv(out);
    if (!csv.Header({"attempt id", "taker", "started", "position", "item number", "item hash", "shown order",
                     "chosen", "right", "seconds", "slash", "randolute", "later", "reviews opened"}))
        return csv.Failure();
    // The paged list gives the order and the ids. Each attempt is then read whole by id to get its
    // answers, one more store read per attempt.
    return ForEachAttempt(store, filter, [&](const Attempt& listed) -> std::optional<ResultsFailure> {
        const ResultsOutcome<Attempt> whole = store.AttemptById(listed.id);
        if (!whole.ok())
            return whole.failure;
        const Attempt& a = whole.value;
        // An attempt with no answers writes no rows. Flags such as right are written as 0 or 1
        // through Number.
        for (const AnswerRecord& r : a.answers)
            if (!csv.Row({{a.id.toString(QUuid::WithoutBraces)},
                          {a.taker},
                          Time(a.started),
                          Number(r.position),
                          Number(r.itemNumber),
                          {QString::fromLatin1(r.itemHash)},
                          {r.shownOrder},
                          {r.chosen},
                          Number(r.right),
                          {QString::number(r.seconds), CsvKind::Number},
                          Number(r.slash),
                          Number(r.randolute),
                          Number(r.laterCount),
                          Number(r.reviewsOpened)}))
                return csv.Failure();
        return std::nullopt;
    });
}

std::optional<ResultsFailure> WriteItemsCsv(ResultsStore& store, const AttemptFilter& filter,
                                            QIODevice& out) {
    // The whole analysis is read before the header is written, so a store failure leaves the
    // device untouched.
    const ResultsOutcome<QList<ItemFigures>> items = store.ItemAnalysis(filter);
    if (!items.ok())
        return items.failure;
    CsvWriter csv(out);
    if (!csv.Header({"item number", "item hash", "presented", "not reached", "right", "facility",
                     "discrimination", "A", "B", "C", "D", "right choice", "mean seconds", "slash used",
                     "randolute used", "later", "flags"}))
        return csv.Failure();
    for (const ItemFigures& f : items.value) {
        // For an item never presented, every choice field is written empty, whatever choiceShares
        // holds.
        const bool answered = f.presented > 0;
        QList<Cell> row{Number(f.itemNumber),
                        {QString::fromLatin1(f.itemHash)},
                        Number(f.presented),
                        Number(f.notReached),
                        Number(f.right),
                        Figure(f.facility, 2),
                        Figure(f.discrimination, 4)};
        for (double share : f.choiceShares)
            row.append(Figure(answered ? std::optional(share) : std::nullopt, 2));
        // The flags are joined with semicolons so they stay in one field. CsvField quotes that
        // field only if a flag holds a comma, a quote or a line end.
        row << Cell{f.rightChoice} << Figure(f.meanSeconds, 2) << Number(f.slashUsed)
            << Number(f.randoluteUsed) << Number(f.laterCount)
            << Cell{ItemFlags(f).join(QStringLiteral("; "))};
        if (!csv.Row(row))
            return csv.Failure();
    }
    return std::nullopt;
}
