#include "ResourceWriter.h"

#include "ResourceStore.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <unistd.h>

namespace {

constexpr mode_t ProgramMode = 0755;
constexpr mode_t DataMode = 0644;

// The folder of a target inside the installation folder ("" for the installation folder).
QString FolderOf(const EmbeddedFile& file) {
    const qsizetype slash = file.Target.lastIndexOf('/');
    return slash < 0 ? QString() : file.Target.left(slash);
}

} // namespace

std::optional<InstalledFile> WriteResource(const ResourceStore& store, const EmbeddedFile& file,
                                           const HeldFolder& folder) {
    const std::optional<QByteArray> bytes = store.Read(file.Type, file.Name);
    if (!bytes)
        return std::nullopt;
    const mode_t mode = file.Kind == FileKind::Program ? ProgramMode : DataMode;
    const QString name = QFileInfo(file.Target).fileName();
    const std::optional<FileIdentity> identity = WriteFileIn(folder, name, *bytes, mode);
    if (!identity)
        return std::nullopt;
    return InstalledFile{QDir(folder.Path()).filePath(name), *identity, mode, FileDigest(*bytes)};
}

ExtractionResult ExtractFiles(const ResourceStore& store, const QString& chosenFolder,
                              const FileSelection& selection) {
    const uid_t user = geteuid();
    const QList<EmbeddedFile> files = FilesToWrite(selection);
    ExtractionResult result;
    const auto refused = [&result](const FolderOpening& opening) {
        if (!opening.UnsafeFolder.isEmpty())
            result.Refusal = RefusalText(opening.UnsafeFolder, opening.Verdict);
        return !result.Refusal.isEmpty();
    };

    // Every folder is opened and checked before the first file is written.
    FolderOpening chosen = OpenFolderSafely(chosenFolder, user);
    if (refused(chosen))
        return result;
    std::map<QString, FolderOpening> folders; // by FolderOf
    if (chosen.Opened()) {
        FolderOpening installation = OpenInstallFolder(chosen.Folder, InstallSubfolder, user);
        if (refused(installation))
            return result;
        // Subfolders already there are all checked before a missing one is made, so a refusal
        // leaves everything as it was.
        for (const WhenMissing missing : {WhenMissing::Fail, WhenMissing::Make}) {
            for (const EmbeddedFile& file : files) {
                const QString folder = FolderOf(file);
                if (folder.isEmpty() || !installation.Opened() ||
                    (folders.count(folder) && folders[folder].Opened()))
                    continue;
                folders[folder] = OpenInstallFolder(installation.Folder, folder, user, missing);
                if (refused(folders[folder]))
                    return result;
            }
        }
        folders[{}] = std::move(installation);
    }

    for (const EmbeddedFile& file : files) {
        const auto folder = folders.find(FolderOf(file));
        // A folder that could not be opened shows as the failure of the files meant for it.
        std::optional<InstalledFile> written;
        if (folder != folders.end() && folder->second.Opened())
            written = WriteResource(store, file, folder->second.Folder);
        if (!written)
            result.FailedFiles.append(file.Target);
        else if (file.Kind == FileKind::Program)
            result.Program = *written;
    }
    return result;
}
