#pragma once
// The settings of the results, in their own section ("Results") of the settings store: whether
// the quiz asks for the taker's name, the last name typed, and the shared server when a class
// keeps its results on one. No password is ever stored here: libpq finds it in the user's
// password file (~/.pgpass), service file (~/.pg_service.conf) or environment (PGPASSWORD).

#include <QString>

class AppPaths;
class SettingsStore;

inline constexpr char ResultsSection[] = "Results";

struct ResultsServer {
    bool enabled = false;
    QString service; // a libpq service name; when set, host, port, database and user are not used
    QString host;
    int port = 5432;
    QString database;
    QString user;

    friend bool operator==(const ResultsServer&, const ResultsServer&) = default;
};

struct ResultsSettings {
    bool askTakerName = false;
    QString lastTakerName;
    ResultsServer server;

    friend bool operator==(const ResultsSettings&, const ResultsSettings&) = default;
};

// The results file of this computer, among the user's files.
inline constexpr char ResultsFileName[] = "results.sqlite";
QString ResultsFilePath(const AppPaths& paths);

ResultsSettings LoadResultsSettings(const SettingsStore& store);
void SaveResultsSettings(SettingsStore& store, const ResultsSettings& settings);
