#pragma once
// Where the program finds its own files and keeps the user's. A portable copy keeps everything in
// its own folder; an installed one reads its data from the installation and keeps the user's
// databases, reports, grade table and results in a folder of the user's.

#include <QString>

class AppPaths {
public:
    // Everything in one folder: the layout of a portable copy.
    explicit AppPaths(QString programFolder);
    AppPaths(QString programFolder, QString programDataFolder, QString userDataFolder);
    // The folders of the running executable, as ChooseAppPaths decides them.
    static AppPaths OfRunningProgram();

    // The folder of the executable.
    const QString& ProgramFolder() const { return m_programFolder; }
    // Files that come with the program and are only read: sounds, tips, the manual, the sample
    // database and grade table as shipped ("SE/correct_answer.wav", "TIPOFDAY.TIP").
    QString ProgramData(const QString& relativePath) const;
    const QString& ProgramDataFolder() const { return m_programDataFolder; }
    // Files the user's work lives in: the database folder, statistics reports, the grade table
    // and the results ("MCV Files", "score_marks.dat").
    QString UserData(const QString& relativePath) const;
    const QString& UserDataFolder() const { return m_userDataFolder; }
    // The user's files live apart from the program's data, in a folder that may not exist yet.
    bool KeepsUserDataApart() const { return m_userDataFolder != m_programDataFolder; }

private:
    QString m_programFolder;
    QString m_programDataFolder;
    QString m_userDataFolder;
};

// A file every copy ships with its data; where it lies beside the executable, so does the rest.
inline constexpr char ShippedDataMarker[] = "TIPOFDAY.TIP";
// The installed data, relative to the executable's folder ("/usr/bin" -> "/usr/share/mc-veltrom").
inline constexpr char InstalledDataFolder[] = "../share/mc-veltrom";
// The user's own folder inside their data home ($XDG_DATA_HOME, by default ~/.local/share).
inline constexpr char UserDataFolderName[] = "MC Veltrom";

// What decides the layout of a copy of the program.
struct ProgramFolderFacts {
    QString programFolder;
    bool holdsShippedData = false; // ShippedDataMarker lies beside the executable
    bool writable = false;         // this user may write to the program's folder
    QString userDataHome;
};

// A folder that holds the data and can be written is a portable copy: everything stays there.
// Otherwise the user's files go to "<userDataHome>/MC Veltrom", and the program's data is read
// beside the executable when it lies there (a copy on a read-only share), else from the
// installation's share folder. Writability alone never makes a copy portable: root may write to
// /usr/bin, which holds no data.
AppPaths ChooseAppPaths(const ProgramFolderFacts& facts);
