/*
 * Maps each AttemptEnd to its stored word and back through one shared table, so both directions
 * use the same words.
 */
#include "Attempt.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<AttemptEnd, const char*>, 4> EndNames{{
    {AttemptEnd::Finished, "finished"},
    {AttemptEnd::EndedEarly, "ended early"},
    {AttemptEnd::TimeUp, "time up"},
    {AttemptEnd::Unfinished, "unfinished"},
}};
} // namespace

QString AttemptEndName(AttemptEnd end) {
    for (const auto& [value, name] : EndNames)
        if (value == end)
            return QString::fromLatin1(name);
    return {};
}

std::optional<AttemptEnd> AttemptEndFromName(const QString& name) {
    // The match is exact and case-sensitive; an unknown word gives nullopt, as an unknown end
    // gives an empty string.
    for (const auto& [value, text] : EndNames)
        if (name == QLatin1String(text))
            return value;
    return std::nullopt;
}
