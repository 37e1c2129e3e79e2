/*
 * Converts a QuizDatabase to and from the JSON object that dump prints and make reads. The
 * HeaderKeys table pairs each JSON key with a pointer to a QuizHeader member. Writing, reading and
 * the list of allowed root keys all walk those same six entries. Reading stops at the first
 * problem and sets result.error: bad JSON, a root that is not an object, an unknown key, a header
 * value that is not text, a missing or empty items array, or a bad item. Items are parsed into a
 * separate list that reaches the database only when every one of them was read.
 */
#include "JsonDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A JSON key together with the QuizHeader member it maps to, reached through .* on a header.
struct HeaderKey {
    QLatin1StringView key;
    FixedText QuizHeader::*field;
};
const std::array<HeaderKey, 6> HeaderKeys{{
    {QLatin1StringView("title"), &QuizHeader::Title},
    {QLatin1StringView("password"), &QuizHeader::Password},
    {QLatin1StringView("securityQuestion"), &QuizHeader::SecurityQuestion},
    {QLatin1StringView("securityAnswer"), &QuizHeader::SecurityAnswer},
    {QLatin1StringView("author"), &QuizHeader::Author},
    {QLatin1StringView("created"), &QuizHeader::Created},
}};
const QLatin1StringView ItemsKey("items");
// The keys an item may have; ReadItem also requires each of them.
const QStringList ItemKeys{"question", "choices", "correct", "mode", "reviews"};

// Returns the first key of object, in QJsonObject's key order, that is not in known, or an empty
// string when every key is known.
QString UnknownKey(const QJsonObject& object, const QStringList& known) {
    for (const QString& key : object.keys())
        if (!known.contains(key))
            return key;
    return {};
}

// JSON numbers are doubles: 2.0 is taken, 2.5 and anything out of range are not.
std::optional<qint16> ToInt16(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Example: 2.0 equals its trunc and is taken, 2.5 does not and is refused, and 32768.0 is
    // above the qint16 maximum and is refused.
    if (number != std::trunc(number) || number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(number);
}

// An error message, empty when the item was read.
QString ReadItem(const QJsonValue& value, QuizItem& item) {
    if (!value.isObject())
        return "is not an object";
    const QJsonObject object = value.toObject();
    if (const QString unknown = UnknownKey(object, ItemKeys); !unknown.isEmpty())
        return QString("has an unknown key \"%1\"").arg(unknown);

    const QJsonValue question = object["question"];
    const QJsonValue reviews = object["reviews"];
    if (!question.isString())
        return "needs \"question\" as a text";
    if (!reviews.isString())
        return "needs \"reviews\" as a text";
    // toArray on a value that is not an array yields an empty array, and all_of over an empty
    // array is true. That is why the isArray test below is what catches a wrong type.
    const QJsonArray choices = object["choices"].toArray();
    const bool allTexts = std::all_of(choices.begin(), choices.end(),
                                      [](const QJsonValue& choice) { return choice.isString(); });
    if (!object["choices"].isArray() || choices.size() != 4 || !allTexts)
        return "needs \"choices\" as exactly 4 texts";
    const std::optional<qint16> correct = ToInt16(object["correct"]);
    const std::optional<qint16> mode = ToInt16(object["mode"]);
    if (!correct)
        return "needs \"correct\" as a whole number from -32768 to 32767";
    if (!mode)
        return "needs \"mode\" as a whole number from -32768 to 32767";

    item.QuestionText = question.toString();
    // Choice(n) counts from 1 while the JSON array counts from 0.
    for (int n = 1; n <= 4; ++n)
        item.Choice(n) = choices[n - 1].toString();
    item.CorrectChoice = *correct;
    item.QuestionMode = *mode;
    item.ReviewsText = reviews.toString();
    return {};
}

} // namespace

QJsonObject DatabaseToJson(const QuizDatabase& database) {
    QJsonObject root;
    for (const HeaderKey& header : HeaderKeys)
        root[header.key] = (database.Header.*header.field).Trimmed();
    QJsonArray items;
    for (const QuizItem& item : database.Items) {
        QJsonArray choices;
        for (const QString& choice : item.Choices)
            choices.append(choice);
        items.append(QJsonObject{{"question", item.QuestionText},
                                 {"choices", choices},
                                 {"correct", item.CorrectChoice},
                                 {"mode", item.QuestionMode},
                                 {"reviews", item.ReviewsText}});
    }
    root[ItemsKey] = items;
    return root;
}

JsonDatabase DatabaseFromJson(const QByteArray& json) {
    JsonDatabase result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error =
            QString("not valid JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return result;
    }
    if (!document.isObject()) {
        result.error = "the JSON is not an object";
        return result;
    }
    const QJsonObject root = document.object();
    // The allowed root keys are items plus the six header keys, taken from the same table that
    // reads and writes them.
    QStringList rootKeys{ItemsKey};
    for (const HeaderKey& header : HeaderKeys)
        rootKeys.append(header.key);
    if (const QString unknown = UnknownKey(root, rootKeys); !unknown.isEmpty()) {
        result.error = QString("unknown key \"%1\"").arg(unknown);
        return result;
    }

    QuizHeader& target = result.database.Header;
    for (const HeaderKey& header : HeaderKeys) {
        const QJsonValue value = root[header.key];
        // A header key left out is skipped, so that field keeps the value a default QuizHeader
        // has.
        if (value.isUndefined())
            continue;
        if (!value.isString()) {
            result.error = QString("\"%1\" is not a text").arg(header.key);
            return result;
        }
        target.*header.field = value.toString();
    }

    const QJsonArray items = root[ItemsKey].toArray();
    if (!root[ItemsKey].isArray() || items.isEmpty()) {
        result.error = "\"items\" must be an array of at least one item";
        return result;
    }
    // Read into a separate list, so a failing item leaves result.database.Items empty.
    QList<QuizItem> read(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const QString error = ReadItem(items[i], read[i]); !error.isEmpty()) {
            // Items are numbered from 1 in messages: a bad third item gives "item 3 needs ...".
            result.error = QString("item %1 %2").arg(i + 1).arg(error);
            return result;
        }
    }
    result.database.Items = std::move(read);
    return result;
}
