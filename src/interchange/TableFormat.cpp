/*
 * Reads and writes the quiz table as delimited text. ReadTable splits the text into records with a
 * quote-aware parser, takes the first non-blank record as the header, maps its names to column
 * positions and turns each later row into an item or a skip note. For a comma it tries the comma
 * and then the semicolon, each needing a clean header, and only then reads with the comma again to
 * report the error. WriteTable writes a fixed header and quotes fields only where needed.
 */
#include "TableFormat.h"

#include "ExportRules.h"

#include <algorithm>

namespace {

constexpr char ModeMark[] = "<mode=tf>";
// Lower-case names in the order the item's fields are read: 0 the question, 1 to 4 the choices, 5
// the correct letter, 6 the reviews.
const QStringList Columns{"question", "a", "b", "c", "d", "correct", "reviews"};
constexpr int RequiredColumns = 6; // reviews may be left out

// One row as split: the line it starts on (counted from 1, including line ends inside quotes) and
// whether a quoted field ran to the end of the text.
struct Record {
    int line = 0;
    QStringList fields;
    bool unterminated = false;
};

// Splits the whole text into records in RFC 4180 style: a record ends at an unquoted line end, and
// a line end inside quotes stays in the field as written. An empty line gives one empty field,
// which Blank later passes over. Example with a comma: a,"b,""c""" then CR LF gives the fields a
// and b,"c".
QList<Record> ParseRecords(const QString& text, QChar separator) {
    QList<Record> records;
    int line = 1;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    // Consumes a line end at pos, if there is one.
    const auto lineEnd = [&] {
        if (pos >= size || (text[pos] != u'\r' && text[pos] != u'\n'))
            return false;
        // CR LF counts as one line end, so the line number rises by one, not two.
        pos += text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n' ? 2 : 1;
        ++line;
        return true;
    };
    while (pos < size) {
        Record record{line, {}, false};
        for (;;) {
            QString field;
            if (pos < size && text[pos] == u'"') {
                ++pos;
                for (;;) {
                    // The text ended inside quotes: the field keeps what was read and the record
                    // is marked, so the row is skipped with a note.
                    if (pos >= size) {
                        record.unterminated = true;
                        break;
                    }
                    if (text[pos] == u'"') {
                        if (pos + 1 < size && text[pos + 1] == u'"') {
                            field += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    // A line end inside quotes is copied as written but still goes through
                    // lineEnd, so later records keep correct line numbers.
                    if (text[pos] == u'\r' || text[pos] == u'\n') {
                        const qsizetype start = pos;
                        lineEnd();
                        field += text.sliced(start, pos - start);
                        continue;
                    }
                    field += text[pos++];
                }
            }
            // Unquoted text, or what stands between a closing quote and the separator.
            while (pos < size && text[pos] != separator && text[pos] != u'\r' && text[pos] != u'\n')
                field += text[pos++];
            record.fields.append(field);
            // After a separator the loop runs again, so a trailing separator yields an empty last
            // field: "a," gives two fields.
            if (pos < size && text[pos] == separator) {
                ++pos;
                continue;
            }
            // What stops the unquoted text here is a line end or the end of the text; either
            // closes the record.
            lineEnd();
            break;
        }
        records.append(record);
    }
    return records;
}

// True for a record whose fields are all empty or blanks, such as an empty line.
bool Blank(const Record& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

// Column index of each of Columns (-1 when absent), or an error.
struct Header {
    QList<qsizetype> index;
    // Names that match none of Columns, trimmed but in their own case; they become notes, not
    // errors.
    QStringList ignored;
    QString error;
};

// Matches header fields to Columns regardless of case and outer blanks. A repeated name sets the
// error while later fields are still matched; a missing required column is reported only when no
// duplicate was found, naming the first one lacking.
Header ReadHeader(const Record& record) {
    Header header;
    header.index.fill(-1, Columns.size());
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const QString name = record.fields[i].trimmed().toLower();
        const qsizetype column = Columns.indexOf(name);
        if (column < 0) {
            if (!name.isEmpty())
                header.ignored.append(record.fields[i].trimmed());
        } else if (header.index[column] >= 0) {
            header.error = QString("the header row names the column \"%1\" twice").arg(name);
        } else {
            header.index[column] = i;
        }
    }
    for (int column = 0; column < RequiredColumns && header.error.isEmpty(); ++column)
        if (header.index[column] < 0)
            header.error = QString("the header row must name the columns question, A, B, C, D and correct "
                                   "(and reviews if wanted); it lacks \"%1\"")
                               .arg(Columns[column]);
    return header;
}

// With mustMatch, a bad header gives nullopt so that ReadTable can try another separator; an empty
// file still returns its error. Rows that cannot be read become Skipped notes carrying the line
// their row starts on, and blank rows are passed over without a note.
std::optional<TableRead> ReadWith(const QList<Record>& records, bool mustMatch, ImportProgress& progress) {
    TableRead read;
    qsizetype first = 0;
    while (first < records.size() && Blank(records[first]))
        ++first;
    if (first == records.size()) {
        read.error = "the file is empty";
        return read;
    }
    const Header header = ReadHeader(records[first]);
    if (!header.error.isEmpty()) {
        if (mustMatch)
            return std::nullopt;
        read.error = header.error;
        return read;
    }
    for (const QString& ignored : header.ignored)
        read.notes.append({records[first].line,
                           NoteKind::Changed,
                           {},
                           QString("the column \"%1\" is not one of ours and was left out").arg(ignored)});
    // An absent column reads as empty; by now only reviews can be absent, since the header passed
    // the required check.
    const auto field = [&](const Record& record, int column) {
        return header.index[column] < 0 ? QString() : record.fields[header.index[column]];
    };
    for (qsizetype r = first + 1; r < records.size(); ++r) {
        // A refused progress step ends the read with an empty result: no items, no notes and no
        // error.
        if (!progress.Step(r, records.size()))
            return TableRead{};
        const Record& record = records[r];
        if (Blank(record))
            continue;
        QString question = field(record, 0);
        const auto skip = [&](const QString& reason) {
            read.notes.append({record.line, NoteKind::Skipped, QuestionExcerpt(question), reason});
        };
        if (record.unterminated) {
            skip("a quoted field is never closed");
            continue;
        }
        // Compared with the header's own field count, including ignored columns, so a row that
        // gained or lost a field through an unquoted separator is refused.
        if (record.fields.size() != records[first].fields.size()) {
            skip(QString("%1 fields, but the header row has %2 (a text with the separator needs quotes)")
                     .arg(record.fields.size())
                     .arg(records[first].fields.size()));
            continue;
        }
        // Case and outer blanks do not matter: " b " is taken as B, while "AB" or an empty field
        // is refused.
        const QString correct = field(record, 5).trimmed().toUpper();
        if (correct.size() != 1 || correct[0] < u'A' || correct[0] > u'D') {
            skip(QString("the correct column holds \"%1\"; it must be A, B, C or D").arg(field(record, 5)));
            continue;
        }
        QuizItem item;
        // The mode mark is matched in any case and removed, so the stored question no longer
        // carries it.
        if (question.startsWith(ModeMark, Qt::CaseInsensitive)) {
            item.QuestionMode = QuizItem::TrueFalse;
            question.remove(0, QString(ModeMark).size());
        }
        item.QuestionText = question;
        for (int n = 1; n <= 4; ++n)
            item.Choice(n) = field(record, n);
        // Letter to choice number: A gives 1, D gives 4.
        item.CorrectChoice = qint16(correct[0].unicode() - u'A' + 1);
        item.ReviewsText = field(record, 6);
        read.items.append({record.line, item});
    }
    return read;
}

// Quotes a field only when it holds the separator, a quote, CR or LF, or has leading or trailing
// blanks; inner quotes are doubled, so say "hi" becomes "say ""hi""" in quotes.
QString Field(const QString& text, QChar separator) {
    const bool quote = text.contains(separator) || text.contains('"') || text.contains('\r') ||
                       text.contains('\n') || text.trimmed().size() != text.size();
    return quote ? '"' + QString(text).replace("\"", "\"\"") + '"' : text;
}

} // namespace

TableRead ReadTable(const QString& text, QChar separator) {
    ImportProgress unwatched;
    return ReadTable(text, separator, unwatched);
}

TableRead ReadTable(const QString& text, QChar separator, ImportProgress& progress) {
    // For a comma, each separator is tried with a header that must read cleanly; the first that
    // reads is returned.
    if (separator == u',')
        if (std::optional<TableRead> read = ReadWith(ParseRecords(text, u','), true, progress))
            return *read;
    if (separator == u',')
        if (std::optional<TableRead> read = ReadWith(ParseRecords(text, u';'), true, progress))
            return *read;
    // ReadWith gives nullopt only with mustMatch, so this call always has a value; for a comma it
    // parses again with the comma to report that header's error.
    return *ReadWith(ParseRecords(text, separator), false, progress);
}

// Writes the header in its usual capitals, then one CR LF-ended row for each item that
// RefusedForExport lets through, passing it the item's position counted from 1.
TableWrite WriteTable(const QList<QuizItem>& items, QChar separator, QList<ReportNote>& notes) {
    TableWrite table;
    QString out = QStringList{"question", "A", "B", "C", "D", "correct", "reviews"}.join(separator) + "\r\n";
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QuizItem& item = items[i];
        if (RefusedForExport(item, int(i + 1), notes))
            continue;
        // A True/False question gets the mode mark back in front, matching what ReadWith strips.
        QStringList fields{(item.QuestionMode == QuizItem::TrueFalse ? ModeMark : "") + item.QuestionText};
        for (const QString& choice : item.Choices)
            fields.append(choice);
        // Choice number back to letter: 1 gives A, 4 gives D.
        fields.append(QString(QChar('A' + item.CorrectChoice - 1)));
        fields.append(item.ReviewsText);
        // Quoting comes after the mode mark is joined in, so the whole question text is judged.
        for (QString& field : fields)
            field = Field(field, separator);
        out += fields.join(separator) + "\r\n";
        ++table.written;
    }
    table.bytes = "\xEF\xBB\xBF" + out.toUtf8();
    return table;
}
