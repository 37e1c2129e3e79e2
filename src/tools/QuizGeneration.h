#pragma once
// The Quiz Generator's rules: a source text of word/definition entries becomes multiple-choice
// items whose question is the definition, whose choice A is the word, and whose other three
// choices are words picked at random from the same source.

#include "QuizDatabase.h"
#include "ToolsDesigner.h"
#include "ToolsError.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class RandomSource;

// The delimiter of a Word-Definition option: every "[tab]" becomes a tab character.
QString WordDefDelimiterOf(const QString& tagOrCustomText);
// The delimiter of a Definition-Word option: every "\n" (backslash and n, either case) becomes CR LF.
QString DefWordDelimiterOf(const QString& tagOrCustomText);

struct GeneratorDelimiters {
    QString wordDef = QStringLiteral("\t");   // between the word and its definition
    QString defWord = QStringLiteral("\r\n"); // between two entries
};

// Blanks trimmed at both ends, then the first character upper-cased; the rest stays as it is.
QString CapitaliseFirst(const QString& text);

// The source split at every entry delimiter; a last entry that is empty or all blanks is dropped.
QStringList SplitEntries(const QString& source, const QString& defWordDelimiter);

// The entry number picked by a draw r in [0, 1) among `entryCount` entries: (entryCount - 1) × r
// rounded to the nearest integer, a half to the even neighbour.
int PickEntry(double r, int entryCount);

// "Generating i of n", numbers with the locale's thousands separator; i counts from 1.
QString ProgressCaption(int entry, int entryCount, const QLocale& locale = QLocale());
// The filled width after entry `entry` (from 0): the bar's width shared out over the entries, the
// whole bar after the last one and for a single entry.
int ProgressValue(int barWidth, int entry, int entryCount);

// "Question &List (n):".
QString CountLabelCaption(int entryCount);

inline constexpr int ChoicesPerItem = 4;

// One generation over a source text, entry by entry, so that the window can show its progress
// and stop between entries. Both delimiters are non-empty: the window refuses an empty one.
//
// The other choices are words of the source that differ from the item's word and from each other
// (compared without regard to letter case, so "cat" never stands beside "Cat"): a student can
// always tell the right answer apart. Blank words are never offered.
class QuizGeneration {
public:
    QuizGeneration(const QString& source, GeneratorDelimiters delimiters);

    int EntryCount() const { return int(m_entries.size()); }
    // The different words the choices are drawn from: every entry's word (the whole entry where
    // it has no Word-Definition delimiter), blank words left out.
    int DistinctWordCount() const { return int(m_words.size()); }
    // Four different choices need four different words; Item must not be asked otherwise.
    bool CanMakeDistinctChoices() const { return DistinctWordCount() >= ChoicesPerItem; }
    // The item of entry `entry` (from 0), its three other choices drawn from `random`; nothing when
    // the entry has no Word-Definition delimiter and is skipped.
    std::optional<QuizItem> Item(int entry, RandomSource& random) const;

private:
    QString WordOf(const QString& entry) const;

    GeneratorDelimiters m_delimiters;
    QStringList m_entries;
    QStringList m_words;              // the different words, each as first written
    QHash<QString, int> m_wordNumber; // a case-folded word's place in m_words
};

struct GeneratedQuiz {
    QList<QuizItem> items;               // one per entry, empty where an entry was skipped or not reached
    QList<ListEntry> entries;            // the Designer's list: one per item made, in entry order
    bool tooFewWords = false;            // refused: nothing was made (CanMakeDistinctChoices)
    bool stopped = false;                // the step asked to stop before the last entry was made
    ToolsError error = ToolsError::None; // OutOfMemory: the generation ended at the entry it was making
};

// "Too few different words..." for a source with `distinctWords` different words.
QString TooFewWordsMessage(int distinctWords);

// Told before each entry is made, with the entry's number (from 0) and the number of entries,
// skipped entries included; false stops the generation there, before that entry.
using GenerationStep = std::function<bool(int entry, int entryCount)>;

// A whole generation: the random source is re-seeded first, then every entry is made in order,
// each after its step. Nothing is made, and nothing drawn, when the source has too few different
// words. The items made before a stop or a lack of memory are kept.
GeneratedQuiz GenerateQuiz(const QuizGeneration& generation, RandomSource& random,
                           const GenerationStep& step = {});
// The same over a source text split with the delimiters, for callers with no progress to show.
GeneratedQuiz GenerateQuiz(const QString& source, const GeneratorDelimiters& delimiters,
                           RandomSource& random);
