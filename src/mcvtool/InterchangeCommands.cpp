/*
 * Carries out the import and export commands, and both check the format name first, so an unknown
 * name returns UsageExitCode before any file is touched. Import checks that the output path is
 * free, reads the input within MaximumImportBytes and converts it with ImportQuizData. It then
 * hands any resulting items to StoreDatabase, which encodes and writes the .mcv file. Export reads
 * the database, stops if any stored text failed to decode, and passes the rest to ExportQuizFile.
 */
#include "Commands.h"

#include "DatabaseFile.h"
#include "QuizInterchange.h"
#include "RegularFile.h"

#include <QTextStream>

namespace {

QString FormatNames() {
    QStringList names;
    for (const FormatInfo& info : AllFormats())
        names.append(info.name);
    return names.join(", ");
}

// The format, or nothing after telling which ones there are.
std::optional<QuizFormat> Format(const QString& name, QTextStream& err) {
    const std::optional<QuizFormat> format = FormatFromName(name);
    if (!format)
        err << "unknown format \"" << name << "\"; the formats are " << FormatNames() << Qt::endl;
    return format;
}

} // namespace

int ImportCommand(const QString& formatName, const QString& inPath, const QString& outPath,
                  Overwrite overwrite) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<QuizFormat> format = Format(formatName, err);
    if (!format)
        return UsageExitCode;
    // This is checked before the input is read, so a taken output path fails at once;
    // StoreDatabase still refuses a name that gets taken in between.
    if (OutputTaken(outPath, overwrite, err))
        return 1;
    // A failed read leaves this result at its default with no items and puts the reason in
    // report.error, so it goes out through the same empty-items branch as an import that found
    // nothing.
    ImportResult imported;
    if (const std::optional<QByteArray> data =
            ReadRegularFile(inPath, MaximumImportBytes, &imported.report.error))
        imported = ImportQuizData(*data, *format);
    if (imported.items.isEmpty()) {
        err << inPath << ": " << ImportSummary(imported.report) << Qt::endl
            << outPath << " was not written" << Qt::endl;
        return 1;
    }
    QuizDatabase database;
    database.Path = outPath;
    database.Items = imported.items;
    // A nonzero code from StoreDatabase has already been reported on err, so the summary is
    // printed only after a successful write.
    if (const int stored = StoreDatabase(database, overwrite, err); stored != 0)
        return stored;
    out << ImportSummary(imported.report) << Qt::endl;
    return 0;
}

int ExportCommand(const QString& formatName, const QString& inPath, const QString& outPath) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<QuizFormat> format = Format(formatName, err);
    if (!format)
        return UsageExitCode;
    const LoadResult loaded = ReadDatabaseFile(inPath);
    if (loaded.error != DataError::None) {
        err << inPath << ": " << ErrorReason(loaded.error) << Qt::endl;
        return 1;
    }
    // An undecodable text reads "Error", which must not travel on as if it were the author's.
    if (!loaded.unreadable.isEmpty()) {
        err << inPath << ": " << loaded.unreadable.size()
            << " text(s) could not be decoded; nothing exported:" << Qt::endl;
        for (const TextLocation& where : loaded.unreadable)
            err << "  " << DescribeText(where) << Qt::endl;
        return 1;
    }
    const ExportReport exported = ExportQuizFile(loaded.database, *format, outPath);
    if (!exported.error.isEmpty()) {
        err << outPath << ": " << ExportSummary(exported) << Qt::endl;
        return 1;
    }
    out << ExportSummary(exported) << Qt::endl;
    return 0;
}
