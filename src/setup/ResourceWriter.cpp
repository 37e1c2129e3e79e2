#include "ResourceWriter.h"

#include "ResourceStore.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Execute permission for everyone who may read the file, as "chmod +x" gives it.
bool AllowToRun(const QString& path) {
    QFileDevice::Permissions permissions = QFile::permissions(path);
    permissions |= QFileDevice::ExeOwner;
    if (permissions & QFileDevice::ReadGroup)
        permissions |= QFileDevice::ExeGroup;
    if (permissions & QFileDevice::ReadOther)
        permissions |= QFileDevice::ExeOther;
    return QFile::setPermissions(path, permissions);
}

} // namespace

bool WriteResource(const ResourceStore& store, const QString& type, const QString& name, const QString& path,
                   FileKind kind) {
    const std::optional<QByteArray> bytes = store.Read(type, name);
    if (!bytes)
        return false;
    if (!ReplaceFileWhole(path, *bytes))
        return false;
    return kind != FileKind::Program || AllowToRun(path);
}

ExtractionResult ExtractFiles(const ResourceStore& store, const QString& chosenFolder,
                              const FileSelection& selection) {
    const QDir folder(InstallationFolder(chosenFolder));
    ExtractionResult result;
    // Absolute, so that the program can be started from its own folder whatever was typed.
    result.ProgramPath = QFileInfo(folder.filePath(ProgramFileName)).absoluteFilePath();
    for (const EmbeddedFile& file : FilesToWrite(selection)) {
        const QString path = folder.filePath(file.Target);
        // A folder that cannot be made shows as the failure of the files meant for it.
        QDir().mkpath(QFileInfo(path).path());
        if (!WriteResource(store, file.Type, file.Name, path, file.Kind))
            result.FailedFiles.append(file.Target);
    }
    return result;
}
