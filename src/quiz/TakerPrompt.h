#pragma once
// Who takes the quiz about to start. When the results settings ask for the taker's name, the
// input box asks, prefilled with the last name typed, and the name typed is remembered for the
// next start; a blank name stands for the computer account's name. Otherwise the taker is the
// computer account.

#include <QString>
#include <optional>

class Messages;
class SettingsStore;

// Nothing when the taker cancelled the box: the quiz does not start.
std::optional<QString> AskTaker(SettingsStore& store, Messages& messages);
