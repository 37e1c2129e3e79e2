// Saves a generated database so that a test or the kill loop can kill the save at any moment.
//
//   mcv_save_child save PATH SEED ITEMS     WriteDatabaseFile of the generated database
//   mcv_save_child header PATH SEED         WriteHeaderInPlace with the generated header
//   mcv_save_child expect PATH SEED ITEMS [HEADER_SEED]
//                                           writes, plainly, the bytes that a finished save
//                                           leaves (with another header when one is given)
//
// Right before it writes, save and header print "saving" and the wall-clock time in
// microseconds since 1970, so that a caller can aim its kills at the write itself.
// Exit code: 0 when written, else the failure's DataError number; 64 for bad arguments.
#include "DatabaseFile.h"
#include "GeneratedDatabase.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

constexpr int BadArguments = 64;

void AnnounceSaving() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("saving %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
}

int Finish(const SaveResult& result) {
    if (!result.Ok())
        std::fprintf(stderr, "%s: %s\n", qPrintable(ErrorReason(result.error)),
                     qPrintable(result.systemMessage));
    return ErrorNumber(result.error);
}

int WriteExpected(const QString& path, quint32 seed, int items, std::optional<quint32> headerSeed) {
    QuizDatabase database = GeneratedDatabase(path, seed, items);
    if (headerSeed)
        database.Header = GeneratedHeader(*headerSeed);
    const EncodedDatabase encoded = EncodeDatabase(database);
    QFile file(path);
    if (encoded.bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(encoded.bytes) != encoded.bytes.size() || !file.flush())
        return ErrorNumber(DataError::WriteFailed);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList args = [&] {
        QStringList all;
        for (int i = 1; i < argc; ++i)
            all.append(QString::fromLocal8Bit(argv[i]));
        return all;
    }();
    if (args.size() < 3)
        return BadArguments;
    const QString mode = args[0];
    const QString path = args[1];
    const quint32 seed = args[2].toUInt();
    const int items = args.value(3).toInt();

    if (mode == "header" && args.size() == 3) {
        const QuizHeader header = GeneratedHeader(seed);
        AnnounceSaving();
        return Finish(WriteHeaderInPlace(path, header));
    }
    if (items < 1)
        return BadArguments;
    if (mode == "save" && args.size() == 4) {
        const QuizDatabase database = GeneratedDatabase(path, seed, items);
        AnnounceSaving();
        return Finish(WriteDatabaseFile(database));
    }
    if (mode == "expect" && args.size() <= 5)
        return WriteExpected(path, seed, items,
                             args.size() == 5 ? std::optional<quint32>(args[4].toUInt()) : std::nullopt);
    return BadArguments;
}
