/*
 * Loads the results settings, asks through the input box when they say so, and saves only a
 * non-blank typed name; simplified trims and collapses spaces, so a name of spaces alone falls
 * back to the account name.
 */
#include "TakerPrompt.h"

#include "Messages.h"
#include "ResultsSettings.h"
#include "TakerName.h"

std::optional<QString> AskTaker(SettingsStore& store, Messages& messages) {
    ResultsSettings settings = LoadResultsSettings(store);
    if (!settings.askTakerName)
        return DefaultTakerName();
    const std::optional<QString> typed = messages.InputBox(
        QStringLiteral("Your name:"), QStringLiteral("Taker's Name"), settings.lastTakerName);
    if (!typed)
        return std::nullopt;
    const QString name = typed->simplified();
    if (name.isEmpty())
        return DefaultTakerName();
    settings.lastTakerName = name;
    SaveResultsSettings(store, settings);
    return name;
}
