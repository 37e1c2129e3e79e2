/*
 * Picks the format of a file to import in a fixed order: a suffix that only one format claims,
 * then signs found in the decoded start of the content, then the caller's fallback, then the
 * format that lists the suffix first. Content is checked for Moodle XML first, then for a table
 * header row with tab, comma or semicolon separators. Only after that does a count of GIFT signs
 * weigh against Aiken answer lines. The filter helpers map between formats and file dialog filter
 * strings through the same format list.
 */
#include "FormatDetection.h"

#include "SourceText.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Matches "ANSWER:" at the start of any line, after optional spaces or tabs; each match adds one
// to the Aiken count.
const QRegularExpression AikenAnswerLine(R"(^[ \t]*ANSWER[ \t]*:)", QRegularExpression::MultilineOption);
// "{=", "{~", "{#" or "{T}", "{FALSE#...": the opening of GIFT answers; "::name::" at a line start.
const QRegularExpression GiftAnswers(R"(\{\s*(?:[=~#]|(?:T|F|TRUE|FALSE)\s*[#}]))",
                                     QRegularExpression::CaseInsensitiveOption);
const QRegularExpression GiftName(R"(^[ \t]*::.*::)", QRegularExpression::MultilineOption);

// The first line that is not blank: the header row of a table.
QString FirstLine(const QString& text) {
    for (const QString& line : SplitLines(text))
        if (!line.trimmed().isEmpty())
            return line;
    // Empty for a text of blank lines only, which then matches no table header.
    return {};
}

bool IsTableHeader(const QString& line, QChar separator) {
    bool question = false, correct = false;
    for (QString name : line.split(separator)) {
        // Quotes are removed and case is ignored, so a cell "Question" or "QUESTION" counts; both
        // names must occur, in any cells and in any order.
        name = name.trimmed().remove(u'"').toLower();
        question = question || name == u"question";
        correct = correct || name == u"correct";
    }
    return question && correct;
}

int Count(const QRegularExpression& sign, const QString& text) {
    int count = 0;
    // Only the number of non-overlapping matches is used; the matches themselves are ignored.
    for (QRegularExpressionMatchIterator it = sign.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

std::optional<QuizFormat> FormatOfContent(const QString& text) {
    const QString start = text.trimmed();
    // Checked on the trimmed text, so blank lines or spaces before the XML declaration do not hide
    // it.
    if (start.startsWith(u"<?xml") || start.startsWith(u"<quiz"))
        return QuizFormat::MoodleXml;
    const QString header = FirstLine(text);
    if (IsTableHeader(header, u'\t'))
        return QuizFormat::Tsv;
    if (IsTableHeader(header, u',') || IsTableHeader(header, u';'))
        return QuizFormat::Csv;
    const int aiken = Count(AikenAnswerLine, text);
    const int gift = Count(GiftAnswers, text) + Count(GiftName, text);
    // Ties go to Aiken: with 2 answer lines and 2 GIFT signs the result is Aiken, and with 0 of
    // each nothing is found.
    if (gift > aiken)
        return QuizFormat::Gift;
    if (aiken > 0)
        return QuizFormat::Aiken;
    return std::nullopt;
}

} // namespace

std::optional<QuizFormat> FormatOfFileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    std::optional<QuizFormat> only;
    for (const FormatInfo& info : AllFormats()) {
        if (!info.suffixes.contains(suffix))
            continue;
        // A suffix listed by a second format ends the search with nothing, so content decides, as
        // for ".txt".
        if (only)
            return std::nullopt; // shared by several formats
        only = info.format;
    }
    return only;
}

std::optional<QuizFormat> DetectImportFormat(const QString& fileName, const QByteArray& start,
                                             std::optional<QuizFormat> fallback) {
    if (const std::optional<QuizFormat> bySuffix = FormatOfFileName(fileName))
        return bySuffix;
    if (const std::optional<QuizFormat> byContent = FormatOfContent(DecodeSource(start).text))
        return byContent;
    if (fallback)
        return fallback;
    // Last resort: the format that names this suffix first in its list, so a shared suffix still
    // maps to one format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FormatInfo& info : AllFormats())
        if (info.suffixes.first() == suffix)
            return info.format;
    return std::nullopt;
}

std::optional<QuizFormat> FormatOfFilter(const QString& filter) {
    for (const FormatInfo& info : AllFormats())
        if (FileDialogFilter(info.format) == filter)
            return info.format;
    return std::nullopt;
}

QString AllSupportedFilter() {
    QStringList patterns;
    for (const FormatInfo& info : AllFormats())
        for (const QString& suffix : info.suffixes)
            if (!patterns.contains("*." + suffix))
                patterns.append("*." + suffix);
    return QString("All supported files (%1)").arg(patterns.join(' '));
}
