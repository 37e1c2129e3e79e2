// The Quiz Generator over any source text and delimiters: one item or a skip per entry, each
// with its word as the correct choice A and four choices that differ; or nothing at all when the
// source has fewer than four different words.

#include "FuzzInput.h"
#include "QuizGeneration.h"
#include "RandomSource.h"

#include <QSet>

namespace {

// Draws taken from the input, so the fuzzer also steers the picks (0 and just under 1 included).
class InputRandom : public RandomSource {
public:
    explicit InputRandom(FuzzInput& input) : m_input(input) {}
    double Next() override { return m_input.Byte() / 256.0; }
    void Reseed() override {}

private:
    FuzzInput& m_input;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    GeneratorDelimiters delimiters;
    const QString wordDef = WordDefDelimiterOf(input.Text());
    const QString defWord = DefWordDelimiterOf(input.Text());
    if (!wordDef.isEmpty())
        delimiters.wordDef = wordDef;
    if (!defWord.isEmpty())
        delimiters.defWord = defWord;
    const QString source = input.Text();
    InputRandom random(input);

    const QStringList entries = SplitEntries(source, delimiters.defWord);
    const GeneratedQuiz quiz = GenerateQuiz(source, delimiters, random);
    if (quiz.tooFewWords) {
        FUZZ_ASSERT(quiz.items.isEmpty() && quiz.entries.isEmpty());
        return 0;
    }
    FUZZ_ASSERT(quiz.items.size() == entries.size());
    FUZZ_ASSERT(quiz.entries.size() <= quiz.items.size());
    for (const ListEntry& entry : quiz.entries) {
        FUZZ_ASSERT(entry.itemIndex >= 1 && entry.itemIndex <= quiz.items.size());
        const QuizItem& item = quiz.items[entry.itemIndex - 1];
        FUZZ_ASSERT(item.CorrectChoice == 1);
        QSet<QString> shown;
        for (const QString& choice : item.Choices)
            shown.insert(choice.toCaseFolded());
        FUZZ_ASSERT(shown.size() == ChoicesPerItem);
        FUZZ_ASSERT(entries[entry.itemIndex - 1].contains(delimiters.wordDef));
    }
    return 0;
}
