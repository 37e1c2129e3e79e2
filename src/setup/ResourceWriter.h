#pragma once
// Writes embedded resources out as files of the installation folder.

#include "InstalledFile.h"
#include "SetupFiles.h"

#include <QStringList>
#include <optional>

// Writes the file's resource into the held folder (its target's last name), replacing any file
// of that name whole: the new file appears only once all its bytes are written, so an earlier
// file never keeps a tail, a program running from the path is replaced, not overwritten, and a
// link at the name is replaced by the file, never written through. The program gets mode 0755,
// data files 0644. Nothing when the resource is not carried or the file cannot be written.
std::optional<InstalledFile> WriteResource(const ResourceStore& store, const EmbeddedFile& file,
                                           const HeldFolder& folder);

struct ExtractionResult {
    QString Refusal;         // why a folder on the way is not safe; then nothing was written
    InstalledFile Program;   // the installed program file, when it was written
    QStringList FailedFiles; // targets that could not be written, in the order tried

    bool Succeeded() const { return Refusal.isEmpty() && FailedFiles.isEmpty(); }
};

// Writes the selected files under InstallationFolder(chosenFolder), making the folders they need
// with mode 0755. Every folder from "/" down to the chosen one, and those made or found inside
// it, must be safe for this user (FolderSafety.h) before anything is written. A file that fails
// does not stop the others; the files written stay.
ExtractionResult ExtractFiles(const ResourceStore& store, const QString& chosenFolder,
                              const FileSelection& selection);
