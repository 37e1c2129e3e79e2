// The database file reader: every input either loads or is refused with a reason, and a
// database that loaded without unreadable texts saves back to the very bytes it came from.

#include "DatabaseFile.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));

    const HeaderResult header = DecodeDatabaseHeader(file);
    const LoadResult loaded = DecodeDatabase(file);
    if (loaded.error != DataError::None)
        return 0;

    FUZZ_ASSERT(loaded.database.ItemCount() >= 1);
    FUZZ_ASSERT(header.error == DataError::None);
    FUZZ_ASSERT(header.itemCount == loaded.database.ItemCount());
    FUZZ_ASSERT(header.header.Title.Raw() == loaded.database.Header.Title.Raw());
    if (!loaded.unreadable.isEmpty())
        return 0;

    const EncodedDatabase saved = EncodeDatabase(loaded.database);
    FUZZ_ASSERT(saved.failedTexts.isEmpty());
    FUZZ_ASSERT(saved.bytes.size() <= file.size());
    FUZZ_ASSERT(file.first(saved.bytes.size()) == saved.bytes);
    return 0;
}
