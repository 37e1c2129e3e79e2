#include "QuizGeneration.h"

#include "Helpers.h"
#include "RandomSource.h"
#include "TextCase.h"

#include <cmath>

QString WordDefDelimiterOf(const QString& tagOrCustomText) {
    QString delimiter = tagOrCustomText;
    return delimiter.replace(QStringLiteral("[tab]"), QStringLiteral("\t"));
}

QString DefWordDelimiterOf(const QString& tagOrCustomText) {
    QString delimiter = tagOrCustomText;
    return delimiter.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
}

QString CapitaliseFirst(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    return trimmed.isEmpty() ? trimmed : ToUpperCase(trimmed.first(1)) + trimmed.sliced(1);
}

QStringList SplitEntries(const QString& source, const QString& defWordDelimiter) {
    QStringList entries = source.split(defWordDelimiter);
    if (TrimBlanks(entries.back()).isEmpty())
        entries.removeLast();
    return entries;
}

int PickEntry(double r, int entryCount) {
    return int(std::nearbyint((entryCount - 1) * r));
}

QString ProgressCaption(int entry, int entryCount, const QLocale& locale) {
    return QStringLiteral("Generating %1 of %2").arg(locale.toString(entry + 1), locale.toString(entryCount));
}

int ProgressValue(int barWidth, int entry, int entryCount) {
    if (entryCount <= 1)
        return barWidth;
    return int(std::nearbyint(double(barWidth) / (entryCount - 1) * entry));
}

QString CountLabelCaption(int entryCount) {
    return QStringLiteral("Question &List (%1):").arg(entryCount);
}

QuizGeneration::QuizGeneration(const QString& source, GeneratorDelimiters delimiters)
    : m_delimiters(std::move(delimiters)), m_entries(SplitEntries(source, m_delimiters.defWord)) {}

QString QuizGeneration::WordOf(const QString& entry) const {
    const qsizetype end = entry.indexOf(m_delimiters.wordDef);
    return CapitaliseFirst(end < 0 ? entry : entry.first(end));
}

std::optional<QuizItem> QuizGeneration::Item(int entry, RandomSource& random) const {
    const QString& text = m_entries[entry];
    const qsizetype wordEnd = text.indexOf(m_delimiters.wordDef);
    if (wordEnd < 0)
        return std::nullopt;
    const qsizetype definitionStart = wordEnd + m_delimiters.wordDef.size();
    const qsizetype definitionEnd = text.indexOf(m_delimiters.wordDef, definitionStart);
    QuizItem item;
    item.QuestionText =
        CapitaliseFirst(text.mid(definitionStart, definitionEnd < 0 ? -1 : definitionEnd - definitionStart));
    item.QuestionText.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    item.Choice(1) = CapitaliseFirst(text.first(wordEnd));
    for (int choice = 2; choice <= 4; ++choice)
        item.Choice(choice) = WordOf(m_entries[PickEntry(random.Next(), EntryCount())]);
    item.CorrectChoice = 1;
    item.QuestionMode = QuizItem::MultipleChoice;
    return item;
}

GeneratedQuiz GenerateQuiz(const QString& source, const GeneratorDelimiters& delimiters,
                           RandomSource& random) {
    const QuizGeneration generation(source, delimiters);
    GeneratedQuiz quiz;
    quiz.items.resize(generation.EntryCount());
    random.Reseed();
    for (int entry = 0; entry < generation.EntryCount(); ++entry) {
        if (std::optional<QuizItem> item = generation.Item(entry, random)) {
            quiz.items[entry] = *item;
            quiz.entries.append({item->QuestionText, entry + 1});
        }
    }
    return quiz;
}
