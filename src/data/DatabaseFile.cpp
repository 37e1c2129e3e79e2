/*
 * Reads and writes the database file. The file starts with a little-endian item count at offset 0,
 * then six fixed-width header texts at set offsets. From RecordsOffset there is one record per
 * item: five length-prefixed texts, two 16-bit numbers and a last length-prefixed text, each text
 * passed through ScrambleText and stored in Windows-1252 at one byte per character. Reading checks
 * the size, the count and the record lengths before allocating, and reports each text that fails
 * as "Error" with its location. Writing encodes into a buffer sized in advance, collects every
 * failing text, and writes nothing unless all of them succeed.
 */
#include "DatabaseFile.h"

#include "Cp1252.h"
#include "RegularFile.h"
#include "ScrambleCodec.h"
#include "WholeFile.h"

#include <QStringEncoder>
#include <QtEndian>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Header fields in the order their codec failures are reported, with their file offsets.
struct HeaderSlot {
    TextField field;
    FixedText QuizHeader::*member;
    int offset;
};
// Entries follow report order, with Author second. File order runs by offset: Title 4, Password
// 49, security question 84, security answer 124, Author 144, Created 174.
constexpr std::array<HeaderSlot, 6> HeaderReportOrder{{
    {TextField::Title, &QuizHeader::Title, 4},
    {TextField::Author, &QuizHeader::Author, 144},
    {TextField::Password, &QuizHeader::Password, 49},
    {TextField::SecurityQuestion, &QuizHeader::SecurityQuestion, 84},
    {TextField::SecurityAnswer, &QuizHeader::SecurityAnswer, 124},
    {TextField::Created, &QuizHeader::Created, 174},
}};

const QString ErrorText = QStringLiteral("Error");

// Decodes the 210 header bytes; a field that does not decode reads "Error" and blanks.
QList<TextLocation> DecodeHeader(QByteArrayView bytes, QuizHeader& header) {
    QList<TextLocation> unreadable;
    for (const HeaderSlot& slot : HeaderReportOrder) {
        FixedText& field = header.*slot.member;
        // The slice relies on bytes holding at least RecordsOffset bytes, which both callers check
        // before decoding.
        QByteArray raw = bytes.sliced(slot.offset, field.Width()).toByteArray();
        if (ScrambleText(raw, false)) {
            field = FromCp1252(raw);
        } else {
            field = ErrorText;
            unreadable.append({0, slot.field});
        }
    }
    return unreadable;
}

// Where one stored text sits in the buffer of unscrambled text bytes; length -1 when it did
// not decode.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Order of the six texts in a record.
enum RecordText { Question, Choice1, Choice2, Choice3, Choice4, Reviews, TextsPerRecord };

// Walks the records by their lengths alone: true when `count` whole records lie in the file.
// Run before anything is allocated for the items, so a count the file cannot back costs nothing.
bool RecordsFit(QByteArrayView file, qint32 count) {
    // Example: a record with texts of 3, 0, 0, 0 and 0 bytes and 2 review bytes moves pos by
    // 5+2+2+2+2, then 4 for the numbers, then 4, which is 21 bytes in all.
    qsizetype pos = RecordsOffset;
    const auto skipText = [&] {
        if (file.size() - pos < 2)
            return false;
        pos += 2 + qFromLittleEndian<quint16>(file.data() + pos);
        return pos <= file.size();
    };
    for (qint32 i = 0; i < count; ++i) {
        for (int text = Question; text <= Choice4; ++text)
            if (!skipText())
                return false;
        if (file.size() - pos < 4)
            return false;
        pos += 4;
        if (!skipText())
            return false;
    }
    return true;
}

// Reads records already checked by RecordsFit.
class RecordReader {
public:
    // The reader makes no bounds checks. It relies on RecordsFit for every position, and on a
    // texts buffer at least as large as the record area, which holds every text byte.
    RecordReader(QByteArrayView file, QByteArray& texts) : m_file(file), m_texts(texts) {}

    // Copies one text, unscrambled, to the end of the text buffer.
    TextSpan Text() {
        const qsizetype length = qFromLittleEndian<quint16>(m_file.data() + m_pos);
        m_pos += 2;
        char* target = m_texts.data() + m_used;
        std::memcpy(target, m_file.data() + m_pos, length);
        m_pos += length;
        // A text that fails to unscramble leaves m_used where it was, so the next text overwrites
        // its bytes and only readable texts reach the decoded buffer.
        if (!ScrambleText({target, size_t(length)}, false))
            return {0, -1};
        const TextSpan span{m_used, length};
        m_used += length;
        return span;
    }

    qint16 Number() {
        const qint16 value = qFromLittleEndian<qint16>(m_file.data() + m_pos);
        m_pos += 2;
        return value;
    }

    qsizetype TextBytesUsed() const { return m_used; }

private:
    QByteArrayView m_file;
    QByteArray& m_texts;
    qsizetype m_pos = RecordsOffset;
    qsizetype m_used = 0;
};

// A length of -1 marks an unreadable text and gives "Error". Other spans cut the decoded text at
// the byte offsets, which works because each byte decodes to one character.
QString SliceText(const QString& all, TextSpan span) {
    return span.length < 0 ? ErrorText : all.sliced(span.start, span.length);
}

// Encodes texts to Windows-1252 straight into the output buffer. One encoder serves every
// text until one fails; after that each text takes a fresh encoder so that every failing
// text is found, not only the first.
class TextWriter {
public:
    explicit TextWriter(char* out) : m_out(out) {}

    void Field(QStringView text, TextLocation where) {
        // A failing text still takes its width, zero-filled, so every later field stays at its
        // offset and the remaining texts still get checked.
        if (!Encode(text, where))
            std::memset(m_out, 0, text.size());
        m_out += text.size();
    }

    void Text(QStringView text, TextLocation where) {
        // A too-long text writes nothing, not even its length prefix. The buffer is then discarded
        // anyway, because failures is no longer empty.
        if (text.size() > MaximumTextBytes) {
            failures.append({where, DataError::TextTooLong});
            return;
        }
        qToLittleEndian<quint16>(quint16(text.size()), m_out);
        m_out += 2;
        Field(text, where);
    }

    void Number(qint16 value) {
        qToLittleEndian<qint16>(value, m_out);
        m_out += 2;
    }

    void Count(qint32 value) {
        qToLittleEndian<qint32>(value, m_out);
        m_out += 4;
    }

    void MoveTo(char* out) { m_out = out; }

    QList<TextFailure> failures;

private:
    bool Encode(QStringView text, TextLocation where) {
        bool encoded = false;
        if (!m_fallback) {
            char* end = m_shared.appendToBuffer(m_out, text);
            encoded = !m_shared.hasError() && end - m_out == text.size();
            // Once the shared encoder has failed, its error flag stays set. Every later text
            // therefore goes to ToCp1252's fresh encoder, so each bad text is found.
            m_fallback = !encoded;
        }
        if (!encoded) {
            const std::optional<QByteArray> bytes = ToCp1252(text);
            encoded = bytes.has_value();
            if (encoded)
                std::memcpy(m_out, bytes->constData(), bytes->size());
        }
        // A scramble failure on encoded bytes is reported as NotEncodable, the same as an encoding
        // failure.
        if (encoded && ScrambleText({m_out, size_t(text.size())}, true))
            return true;
        failures.append({where, DataError::NotEncodable});
        return false;
    }

    char* m_out;
    QStringEncoder m_shared{"windows-1252"};
    bool m_fallback = false;
};

// Each field is written at its own offset, so HeaderReportOrder decides only the order of reported
// failures. The writer ends at RecordsOffset, ready for the records.
void WriteHeader(TextWriter& writer, char* fileStart, const QuizHeader& header) {
    for (const HeaderSlot& slot : HeaderReportOrder) {
        writer.MoveTo(fileStart + slot.offset);
        writer.Field((header.*slot.member).Raw(), {0, slot.field});
    }
    writer.MoveTo(fileStart + RecordsOffset);
}

// Gives the exact file size when every text encodes: the fixed record bytes plus one byte per
// character. For example, two items with 40 text characters in all give RecordsOffset + 2 ×
// MinimumRecordSize + 40.
qsizetype StoredSize(const QuizDatabase& database) {
    qsizetype size = RecordsOffset;
    for (const QuizItem& item : database.Items) {
        size += MinimumRecordSize + item.QuestionText.size() + item.ReviewsText.size();
        for (const QString& choice : item.Choices)
            size += choice.size();
    }
    return size;
}

SaveResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QString reason;
    if (!ReplaceFileWhole(path, bytes, &reason))
        return {DataError::WriteFailed, {}, reason, {}};
    SaveResult written;
    written.stamp = StampOf(path, bytes);
    return written;
}

} // namespace

QString DescribeText(TextLocation where) {
    // The array is indexed by TextField's value, so the names follow that enum's order: the six
    // header fields, then the six record texts.
    static const std::array<const char*, 12> names{
        "Title",    "Password", "Security question", "Security answer", "Author",   "Created",
        "question", "choice 1", "choice 2",          "choice 3",        "choice 4", "reviews"};
    const QString name = names[size_t(where.field)];
    return where.item == 0 ? name : QString("Item %1, %2").arg(where.item).arg(name);
}

LoadResult ReadDatabaseFile(const QString& path) {
    QString reason;
    const std::optional<QByteArray> file = ReadRegularFile(path, MaximumDatabaseFileSize, &reason);
    if (!file) {
        LoadResult result;
        result.error = DataError::OpenFailed;
        result.systemMessage = reason;
        return result;
    }
    LoadResult result = DecodeDatabase(*file);
    // Path and stamp are set only for a file that decoded. The stamp comes from the same bytes, so
    // it matches exactly what was loaded.
    if (result.error == DataError::None) {
        result.database.Path = path;
        result.database.OnDisk = StampOf(path, *file);
    }
    return result;
}

LoadResult DecodeDatabase(QByteArrayView file) {
    LoadResult result;
    if (file.size() < RecordsOffset) {
        result.error = DataError::TooShort;
        return result;
    }
    const qint32 count = qFromLittleEndian<qint32>(file.data());
    // Every record needs at least MinimumRecordSize bytes. A count beyond the record area divided
    // by that size cannot fit, and rejecting it here keeps a corrupt count from sizing the vectors
    // below. For example, with room for exactly five minimum records, 5 passes and 6 fails.
    if (count < 1 || count > (file.size() - RecordsOffset) / MinimumRecordSize) {
        result.error = DataError::BadItemCount;
        return result;
    }

    if (!RecordsFit(file, count)) {
        result.error = DataError::Truncated;
        return result;
    }

    // All texts are unscrambled into one buffer and decoded in one call: Windows-1252 maps
    // each byte to one character, so the spans stay valid in the decoded text.
    QByteArray texts(file.size() - RecordsOffset, Qt::Uninitialized);
    RecordReader reader(file, texts);
    std::vector<std::array<TextSpan, TextsPerRecord>> spans(count);
    QList<QuizItem> items(count);
    for (qint32 i = 0; i < count; ++i) {
        auto& record = spans[i];
        for (int text = Question; text <= Choice4; ++text)
            record[text] = reader.Text();
        items[i].CorrectChoice = reader.Number();
        items[i].QuestionMode = reader.Number();
        record[Reviews] = reader.Text();
    }

    QuizDatabase& database = result.database;
    result.unreadable = DecodeHeader(file, database.Header);
    const QString all = FromCp1252(QByteArrayView(texts).first(reader.TextBytesUsed()));
    for (qint32 i = 0; i < count; ++i) {
        const auto& record = spans[i];
        QuizItem& item = items[i];
        // Items are numbered from 1 in locations. TextField(Question + text) maps a record
        // position to its field, since the choices and reviews follow Question in RecordText's
        // order.
        for (const RecordText text : {Question, Reviews, Choice1, Choice2, Choice3, Choice4})
            if (record[text].length < 0)
                result.unreadable.append({i + 1, TextField(int(TextField::Question) + text)});
        item.QuestionText = SliceText(all, record[Question]);
        for (int n = 1; n <= 4; ++n)
            item.Choice(n) = SliceText(all, record[Question + n]);
        item.ReviewsText = SliceText(all, record[Reviews]);
    }
    database.Items = std::move(items);
    return result;
}

HeaderResult ReadDatabaseHeaderFile(const QString& path) {
    QString reason;
    // Only the first RecordsOffset bytes are read, enough for the count and the header.
    const std::optional<QByteArray> start = ReadRegularFileStart(path, RecordsOffset, &reason);
    if (!start) {
        HeaderResult result;
        result.error = DataError::OpenFailed;
        result.systemMessage = reason;
        return result;
    }
    return DecodeDatabaseHeader(*start);
}

HeaderResult DecodeDatabaseHeader(QByteArrayView bytes) {
    HeaderResult result;
    if (bytes.size() < RecordsOffset) {
        result.error = DataError::TooShort;
        return result;
    }
    // The count is returned as stored; unlike DecodeDatabase, nothing here checks it against the
    // file size.
    result.itemCount = qFromLittleEndian<qint32>(bytes.data());
    result.unreadable = DecodeHeader(bytes, result.header);
    return result;
}

SaveResult WriteDatabaseFile(const QuizDatabase& database) {
    const EncodedDatabase encoded = EncodeDatabase(database);
    if (!encoded.failedTexts.isEmpty())
        return {encoded.failedTexts.first().why, encoded.failedTexts, {}, {}};
    return WriteFileAtomically(database.Path, encoded.bytes);
}

EncodedDatabase EncodeDatabase(const QuizDatabase& database) {
    QByteArray bytes(StoredSize(database), Qt::Uninitialized);
    TextWriter writer(bytes.data());
    writer.Count(qint32(database.ItemCount()));
    WriteHeader(writer, bytes.data(), database.Header);
    for (int number = 1; number <= database.ItemCount(); ++number) {
        const QuizItem& item = database.Item(number);
        writer.Text(item.QuestionText, {number, TextField::Question});
        for (int n = 1; n <= 4; ++n)
            writer.Text(item.Choice(n), {number, TextField(int(TextField::Question) + n)});
        writer.Number(item.CorrectChoice);
        writer.Number(item.QuestionMode);
        writer.Text(item.ReviewsText, {number, TextField::Reviews});
    }
    // Any failure discards the bytes, so a partly encoded buffer is never returned.
    if (!writer.failures.isEmpty())
        return {{}, writer.failures};
    return {bytes, {}};
}

SaveResult WriteHeaderInPlace(const QString& path, const QuizHeader& header) {
    QString reason;
    // The whole file is read so that the count and records can be written back unchanged around
    // the new header.
    std::optional<QByteArray> bytes = ReadRegularFile(path, MaximumDatabaseFileSize, &reason);
    if (!bytes)
        return {DataError::OpenFailed, {}, reason, {}};
    if (bytes->size() < RecordsOffset)
        return {DataError::TooShort, {}, {}, {}};
    TextWriter writer(bytes->data());
    WriteHeader(writer, bytes->data(), header);
    if (!writer.failures.isEmpty())
        return {DataError::NotEncodable, writer.failures, {}, {}};
    // Even a change to the header alone replaces the whole file through ReplaceFileWhole.
    return WriteFileAtomically(path, *bytes);
}
