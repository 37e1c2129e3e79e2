#pragma once
// The outside formats a quiz can be imported from and exported to.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class QuizFormat { Aiken, Gift, MoodleXml, Csv, Tsv };

struct FormatInfo {
    QuizFormat format = QuizFormat::Aiken;
    QString name;         // on the command line: "aiken", "gift", "moodle", "csv", "tsv"
    QString label;        // for people: "Aiken", "GIFT", "Moodle XML", "CSV", "TSV"
    QStringList suffixes; // file name suffixes, the usual one first
};

// Every format, in the order a file dialog lists them.
QList<FormatInfo> AllFormats();
FormatInfo InfoOf(QuizFormat format);

// The format of a command-line name, in any letter case.
std::optional<QuizFormat> FormatFromName(QStringView name);

// A file dialog's filter for the format: "Moodle XML (*.xml)".
QString FileDialogFilter(QuizFormat format);
