// The import readers (Aiken, GIFT, Moodle XML, CSV, TSV): any file gives items that are ready
// to store, or an error, and a report that counts exactly what was added.

#include "DatabaseFile.h"
#include "FuzzInput.h"
#include "QuizInterchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const QList<FormatInfo> formats = AllFormats();
    const QuizFormat format = formats[input.Byte() % formats.size()].format;
    const QByteArray file = input.Rest().toByteArray();

    const ImportResult imported = ImportQuizData(file, format);
    FUZZ_ASSERT(imported.report.added == imported.items.size());
    if (!imported.report.error.isEmpty())
        FUZZ_ASSERT(imported.items.isEmpty());
    for (const QuizItem& item : imported.items)
        FUZZ_ASSERT(item.CorrectChoice >= 1 && item.CorrectChoice <= 4);
    if (imported.items.isEmpty())
        return 0;

    QuizDatabase database;
    database.Items = imported.items;
    const EncodedDatabase stored = EncodeDatabase(database);
    FUZZ_ASSERT(stored.failedTexts.isEmpty());
    FUZZ_ASSERT(DecodeDatabase(stored.bytes).database.Items == imported.items);
    ImportSummary(imported.report, 20);
    return 0;
}
