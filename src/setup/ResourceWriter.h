#pragma once
// Writes embedded resources out as files of the installation folder.

#include "SetupFiles.h"

#include <QStringList>

// Writes the resource to the path, replacing any file of that name whole: the new file appears
// only once all its bytes are written, so an earlier file never keeps a tail, and a program
// that is running from the path is replaced, not overwritten. A Program file gets the
// permission to run wherever it may be read. False when the resource is not carried or the
// file cannot be written.
bool WriteResource(const ResourceStore& store, const QString& type, const QString& name, const QString& path,
                   FileKind kind = FileKind::Data);

struct ExtractionResult {
    QString ProgramPath;     // the installed program file, absolute
    QStringList FailedFiles; // targets that could not be written, in the order tried
    bool Succeeded() const { return FailedFiles.isEmpty(); }
};

// Writes the selected files under InstallationFolder(chosenFolder), creating the folders they
// need. A file that fails does not stop the others; the files written stay.
ExtractionResult ExtractFiles(const ResourceStore& store, const QString& chosenFolder,
                              const FileSelection& selection);
