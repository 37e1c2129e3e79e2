// The grade table file: any bytes give at least the six remarks the result window shows.

#include "FuzzInput.h"
#include "GradeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList table = ParseGradeTable(bytes);
    FUZZ_ASSERT(table.size() >= 6);
    return 0;
}
