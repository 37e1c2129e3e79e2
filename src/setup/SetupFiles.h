#pragma once
// The installer's file map: which embedded resource lands in which file of the installation
// folder, chosen by the check boxes of the window, and the disk space that the choice needs.
// Qt Core only; the window mirrors these rules.

#include <QList>
#include <QString>

class ResourceStore;

// The optional files the user can switch; the program file is always written.
struct FileSelection {
    bool Sounds = true;
    bool SampleDatabase = true;
    bool Tips = true;
    bool GradeTable = false;
};

enum class FileKind { Data, Program };

struct EmbeddedFile {
    QString Type;
    QString Name;
    QString Target; // relative to the installation folder, '/' between folders
    FileKind Kind = FileKind::Data;
};

inline constexpr char InstallSubfolder[] = "Zuzezuza Zazudi Veltrom";
inline constexpr char ProgramFileName[] = "MC Veltrom";

// The files to write for the selection, in the order they are written.
QList<EmbeddedFile> FilesToWrite(const FileSelection& selection);

// The path with a closing folder separator, unchanged when it already has one.
QString AddBackslash(const QString& path);

// The folder the files go into: the chosen folder followed by InstallSubfolder, with a
// closing separator.
QString InstallationFolder(const QString& chosenFolder);

// The summed sizes of the files to write; a resource the store does not carry counts 0.
qint64 RequiredBytes(const ResourceStore& store, const FileSelection& selection);

// "Required disk space: " with the bytes in KB, rounded to one decimal (halves to the even
// neighbour) and without a decimal when it is zero, then " KB".
QString RequiredSpaceText(qint64 bytes);
