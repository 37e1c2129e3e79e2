#include "SetupFiles.h"

#include "ManualPages.h"
#include "ResourceStore.h"

#include <utility>

namespace {

constexpr char FilesType[] = "FILES";
constexpr char SoundsType[] = "SOUNDS";
constexpr char ManualType[] = "MANUAL";

// The sound effects in the order they are written, with the names the program plays them by.
constexpr std::pair<const char*, const char*> Sounds[] = {
    {"CORRECT_SE", "SE/correct_answer.wav"},
    {"WRONG_SE", "SE/wrong_answer.wav"},
    {"LIFELINE1_SE", "SE/lifeline1_click.wav"},
    {"LIFELINE2_SE", "SE/lifeline2_click.wav"},
    {"SKIP_SE", "SE/skip_item.wav"},
    {"RANDO_RES_SE", "SE/voice_result.wav"},
};

} // namespace

QList<EmbeddedFile> FilesToWrite(const FileSelection& selection) {
    // The sound module and the manual go with the program always: the program loads the module
    // from its own folder, and its Help opens the manual there.
    QList<EmbeddedFile> files{{FilesType, "MAIN", ProgramFileName, FileKind::Program},
                              {FilesType, "SOUND_MODULE", "veltrom-sound.so"}};
    for (const QString& page : ManualFiles())
        files.append({ManualType, page, "manual/" + page});
    if (selection.Sounds)
        for (const auto& [name, target] : Sounds)
            files.append({SoundsType, name, target});
    if (selection.SampleDatabase)
        files.append({FilesType, "DB", "MCV Files/db_vezuder.mcv"});
    // The name the program opens; this file system tells "TIPOFDAY.tip" apart from it.
    if (selection.Tips)
        files.append({FilesType, "TIPOFDAY", "TIPOFDAY.TIP"});
    if (selection.GradeTable)
        files.append({FilesType, "SCORE_MARKS", "score_marks.dat"});
    return files;
}

QString AddBackslash(const QString& path) {
    if (path.endsWith('/'))
        return path;
    return path + '/';
}

QString InstallationFolder(const QString& chosenFolder) {
    return AddBackslash(chosenFolder) + InstallSubfolder + '/';
}

qint64 RequiredBytes(const ResourceStore& store, const FileSelection& selection) {
    qint64 bytes = 0;
    for (const EmbeddedFile& file : FilesToWrite(selection))
        bytes += store.Size(file.Type, file.Name).value_or(0);
    return bytes;
}

QString RequiredSpaceText(qint64 bytes) {
    // Tenths of a KB in whole numbers, so the half-way case is exact.
    qint64 tenths = bytes * 10 / 1024;
    const qint64 remainder = bytes * 10 % 1024;
    if (remainder * 2 > 1024 || (remainder * 2 == 1024 && tenths % 2 == 1))
        ++tenths;
    QString figure = QString::number(tenths / 10);
    if (tenths % 10 != 0)
        figure += '.' + QString::number(tenths % 10);
    return "Required disk space: " + figure + " KB";
}
