/*
 * Turns a source text into multiple-choice items. The constructor splits the source into entries
 * and collects its different words once. Item builds one entry's question from its definition and
 * draws three other words without repeats. GenerateQuiz refuses a source with too few words,
 * re-seeds the random source, and calls Item for each entry in order, consulting the step before
 * each one. The small helpers shape the delimiters, progress captions and messages the window
 * shows.
 */
#include "QuizGeneration.h"

#include "Helpers.h"
#include "RandomSource.h"
#include "TextCase.h"

#include <algorithm>
#include <cmath>
#include <new>

QString WordDefDelimiterOf(const QString& tagOrCustomText) {
    QString delimiter = tagOrCustomText;
    return delimiter.replace(QStringLiteral("[tab]"), QStringLiteral("\t"));
}

QString DefWordDelimiterOf(const QString& tagOrCustomText) {
    QString delimiter = tagOrCustomText;
    // The match ignores case, so "\N" works too, while the "[tab]" tag above must be written
    // exactly.
    return delimiter.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
}

QString CapitaliseFirst(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    // The empty check keeps first(1) from being called on an empty string.
    return trimmed.isEmpty() ? trimmed : ToUpperCase(trimmed.first(1)) + trimmed.sliced(1);
}

QStringList SplitEntries(const QString& source, const QString& defWordDelimiter) {
    QStringList entries = source.split(defWordDelimiter);
    // split always yields at least one part, so back() is valid. For example, "a\tb\r\nc\td\r\n"
    // gives three parts, and the empty last one is dropped; blank parts in the middle are kept.
    if (TrimBlanks(entries.back()).isEmpty())
        entries.removeLast();
    return entries;
}

int PickEntry(double r, int entryCount) {
    // For example, r = 0.5 among 4 entries gives 1.5, rounded to 2, and among 2 entries gives 0.5,
    // rounded to 0. For r in [0, 1) the result stays within 0 to entryCount − 1.
    return int(std::nearbyint((entryCount - 1) * r));
}

QString ProgressCaption(int entry, int entryCount, const QLocale& locale) {
    return QStringLiteral("Generating %1 of %2").arg(locale.toString(entry + 1), locale.toString(entryCount));
}

int ProgressValue(int barWidth, int entry, int entryCount) {
    if (entryCount <= 1)
        return barWidth;
    // For example, a width of 200 over 5 entries gives 200 / 4 × 2 = 100 after entry 2.
    return int(std::nearbyint(double(barWidth) / (entryCount - 1) * entry));
}

QString CountLabelCaption(int entryCount) {
    return QStringLiteral("Question &List (%1):").arg(entryCount);
}

QString TooFewWordsMessage(int distinctWords) {
    return QStringLiteral("The text holds only %1 different word(s), but every question needs its answer and "
                          "three other different words as choices. Add more words and definitions (at least "
                          "%2 different words), or check the delimiters you chose.")
        .arg(distinctWords)
        .arg(ChoicesPerItem);
}

QuizGeneration::QuizGeneration(const QString& source, GeneratorDelimiters delimiters)
    : m_delimiters(std::move(delimiters)), m_entries(SplitEntries(source, m_delimiters.defWord)) {
    for (const QString& entry : m_entries) {
        const QString word = WordOf(entry);
        const QString folded = word.toCaseFolded();
        // Words are keyed by their case-folded form, and the first spelling is kept: "Cat" and
        // then "CAT" leave the single word "Cat".
        if (!word.isEmpty() && !m_wordNumber.contains(folded)) {
            m_wordNumber.insert(folded, int(m_words.size()));
            m_words.append(word);
        }
    }
}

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
    // The definition stops at a second Word-Definition delimiter if there is one, so "cat\tsmall
    // pet\tx" gives the question "Small pet".
    const qsizetype definitionEnd = text.indexOf(m_delimiters.wordDef, definitionStart);
    QuizItem item;
    item.QuestionText =
        CapitaliseFirst(text.mid(definitionStart, definitionEnd < 0 ? -1 : definitionEnd - definitionStart));
    item.QuestionText.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    item.Choice(1) = CapitaliseFirst(text.first(wordEnd));
    // Words already in the item, by their place in m_words, in ascending order: a draw among the
    // words left is carried past each of them.
    QList<int> taken;
    // Choice A is made the same way as WordOf makes the entry's word, so its folded form is found
    // unless the word is blank; a blank word takes no place.
    if (const auto own = m_wordNumber.constFind(item.Choice(1).toCaseFolded()); own != m_wordNumber.cend())
        taken.append(*own);
    for (int choice = 2; choice <= ChoicesPerItem; ++choice) {
        // The draw is among the words not yet taken and is then moved past every taken place at or
        // below it. For example, with 6 words and the own word at 2, a draw of 2 among 5 becomes
        // 3; the next draw of 2 among 4 moves past 2 to 3, then past 3 to 4.
        int picked = PickEntry(random.Next(), DistinctWordCount() - int(taken.size()));
        for (const int word : taken)
            picked += word <= picked ? 1 : 0;
        taken.insert(std::lower_bound(taken.begin(), taken.end(), picked), picked);
        item.Choice(choice) = m_words[picked];
    }
    item.CorrectChoice = 1;
    item.QuestionMode = QuizItem::MultipleChoice;
    return item;
}

namespace {
void MakeItems(const QuizGeneration& generation, RandomSource& random, const GenerationStep& step,
               GeneratedQuiz& quiz) {
    const int count = generation.EntryCount();
    quiz.items.resize(count);
    // The source is re-seeded once, before any entry, so every draw of this generation follows
    // from that seed.
    random.Reseed();
    for (int entry = 0; entry < count; ++entry) {
        // A stop leaves this entry and every later one as default items in the resized list.
        if (step && !step(entry, count)) {
            quiz.stopped = true;
            return;
        }
        if (std::optional<QuizItem> item = generation.Item(entry, random)) {
            quiz.items[entry] = *item;
            // The list entry carries the item's number from 1, the numbering the list uses for
            // items.
            quiz.entries.append({item->QuestionText, entry + 1});
        }
    }
}
} // namespace

GeneratedQuiz GenerateQuiz(const QuizGeneration& generation, RandomSource& random,
                           const GenerationStep& step) {
    GeneratedQuiz quiz;
    // The check comes before MakeItems, so a refused source neither re-seeds nor draws.
    if (!generation.CanMakeDistinctChoices()) {
        quiz.tooFewWords = true;
        return quiz;
    }
    try {
        MakeItems(generation, random, step, quiz);
    } catch (const std::bad_alloc&) {
        quiz.error = ToolsError::OutOfMemory;
    }
    return quiz;
}

GeneratedQuiz GenerateQuiz(const QString& source, const GeneratorDelimiters& delimiters,
                           RandomSource& random) {
    // The temporary QuizGeneration lives until this call returns.
    return GenerateQuiz(QuizGeneration(source, delimiters), random);
}
