// mcvtool's JSON form of a database: any text is accepted or refused with a reason, and an
// accepted database prints back to JSON that reads to the same items.

#include "FuzzInput.h"
#include "JsonDatabase.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const JsonDatabase read = DatabaseFromJson(json);
    if (!read.error.isEmpty())
        return 0;
    const QByteArray printed = QJsonDocument(DatabaseToJson(read.database)).toJson();
    const JsonDatabase again = DatabaseFromJson(printed);
    FUZZ_ASSERT(again.error.isEmpty());
    FUZZ_ASSERT(again.database.Items == read.database.Items);
    return 0;
}
