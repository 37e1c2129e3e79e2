/*
 * Reads and writes the results settings as strings under the Results section of the settings
 * store, one key per field. Flags are kept as "1" or "0", and are read back as on only when
 * exactly "1". The port is kept as its decimal number.
 */
#include "ResultsSettings.h"

#include "AppPaths.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"

namespace {
QString Read(const SettingsStore& store, const char* key, const QString& defaultValue = {}) {
    return store.Get(ApplicationName, ResultsSection, QLatin1String(key), defaultValue);
}

void Write(SettingsStore& store, const char* key, const QString& value) {
    store.Save(ApplicationName, ResultsSection, QLatin1String(key), value);
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QString ResultsFilePath(const AppPaths& paths) {
    return paths.UserData(ResultsFileName);
}

ResultsSettings LoadResultsSettings(const SettingsStore& store) {
    ResultsSettings settings;
    // A key never saved reads as the empty default, which is not "1", so the flag is off.
    settings.askTakerName = Read(store, "AskTakerName") == QLatin1String("1");
    settings.lastTakerName = Read(store, "LastTakerName");
    ResultsServer& server = settings.server;
    server.enabled = Read(store, "UseServer") == QLatin1String("1");
    server.service = Read(store, "ServerService");
    server.host = Read(store, "ServerHost");
    // A stored port that is not a number, or lies outside 1 to 65535, leaves the default 5432. For
    // example, "70000" parses but fails the range check, and "abc" fails to parse.
    bool portRead = false;
    const int port = Read(store, "ServerPort").toInt(&portRead);
    if (portRead && port > 0 && port < 65536)
        server.port = port;
    server.database = Read(store, "ServerDatabase");
    server.user = Read(store, "ServerUser");
    return settings;
}

void SaveResultsSettings(SettingsStore& store, const ResultsSettings& settings) {
    Write(store, "AskTakerName", Flag(settings.askTakerName));
    Write(store, "LastTakerName", settings.lastTakerName);
    const ResultsServer& server = settings.server;
    Write(store, "UseServer", Flag(server.enabled));
    Write(store, "ServerService", server.service);
    Write(store, "ServerHost", server.host);
    Write(store, "ServerPort", QString::number(server.port));
    Write(store, "ServerDatabase", server.database);
    Write(store, "ServerUser", server.user);
}
