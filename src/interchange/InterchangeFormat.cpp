/*
 * Holds the fixed table of import and export formats, looks entries up by enum value or by
 * command-line name, and builds file dialog filters from it.
 */
#include "InterchangeFormat.h"

QList<FormatInfo> AllFormats() {
    return {
        {QuizFormat::Aiken, "aiken", "Aiken", {"txt"}},
        {QuizFormat::Gift, "gift", "GIFT", {"gift", "txt"}},
        {QuizFormat::MoodleXml, "moodle", "Moodle XML", {"xml"}},
        {QuizFormat::Csv, "csv", "CSV", {"csv"}},
        {QuizFormat::Tsv, "tsv", "TSV", {"tsv", "tab", "txt"}},
    };
}

// Falls back to a default FormatInfo, with empty name and suffixes, when the format is not in the
// table.
FormatInfo InfoOf(QuizFormat format) {
    for (const FormatInfo& info : AllFormats())
        if (info.format == format)
            return info;
    return {};
}

std::optional<QuizFormat> FormatFromName(QStringView name) {
    for (const FormatInfo& info : AllFormats())
        if (name.compare(info.name, Qt::CaseInsensitive) == 0)
            return info.format;
    return std::nullopt;
}

// TSV, for example, gives "TSV (*.tsv *.tab *.txt)".
QString FileDialogFilter(QuizFormat format) {
    const FormatInfo info = InfoOf(format);
    QStringList patterns;
    for (const QString& suffix : info.suffixes)
        patterns.append("*." + suffix);
    return QString("%1 (%2)").arg(info.label, patterns.join(' '));
}
