// A quiz over a database file made elsewhere: whatever the reader accepts, the quiz screen's
// engine can present, judge, slash, predict and review without failing.

#include "DatabaseFile.h"
#include "Fakes.h"
#include "FuzzInput.h"
#include "MarkupParser.h"
#include "ProgramSettings.h"
#include "QuizRun.h"
#include "RunScreen.h"

namespace {

// A screen that draws nothing; TextWidth counts six per character, so "abc" measures 18 and layout
// still gets widths that grow with the text.
class QuietScreen : public RunScreen {
public:
    void PlaySound(SoundEffect) override {}
    int TextWidth(const QString& caption) const override { return int(caption.size()) * 6; }
    void StopCountdown() override {}
    void ShowRunState() override {}
};

// The pictures the screen would draw of the item and its review page.
void ShowOnScreen(const QuizRun& run) {
    const TextStyle base;
    ParseMarkup(run.Item().QuestionCaption, base);
    ParseMarkup(run.Pages().Body(), base);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // The first byte holds the switches: bit 0 turns ShuffleSlots on, and the whole byte shifts
    // which choice is answered; the rest of the input is the database file.
    const uint8_t switches = input.Byte();
    LoadResult loaded = DecodeDatabase(input.Rest());
    if (loaded.error != DataError::None)
        return 0;

    ProgramSettings settings;
    settings.ShuffleSlots = switches & 1;
    QuietScreen screen;
    ScriptedMessages messages;
    FakeClock clock;
    ScriptedRandom random;
    random.sequence = {0.0, 0.7, 0.3, 0.999};
    QuizRun run(settings, screen, messages, clock, random);
    // At most 40 questions, which keeps each input's run short.
    const int questions = qMin(loaded.database.ItemCount(), 40);
    run.Start(loaded.database.Items, questions);

    for (int question = 1; question <= questions; ++question) {
        if (!run.RandomQuestion(false, 0))
            break;
        ShowOnScreen(run);
        // Slash is tried on questions 3, 6, 9 and so on, and the screen is drawn again only when
        // it reports an update; Randolute runs on questions 1, 5, 9 and so on.
        if (question % 3 == 0 && run.Slash() == RunStep::Updated)
            ShowOnScreen(run);
        if (question % 4 == 1)
            run.Randolute();
        run.ToggleReviewTray();
        run.NavigatePage(PageDirection::Next);
        ShowOnScreen(run);
        // True/False answers alternate between 2 and 1, the others cycle through the four choices:
        // question 1 with switches 0 answers choice 2.
        const RunStep answered = run.Item().Area == AnswerArea::TrueFalse
                                     ? run.AnswerTrueFalse(1 + question % 2)
                                     : run.AnswerChoice(1 + (question + switches) % 4);
        if (answered == RunStep::RunEnded || answered == RunStep::ShowResult)
            break;
        run.ToggleReviewTray();
        ShowOnScreen(run);
        const RunStep next = run.NextQuestion();
        if (next == RunStep::RunEnded || next == RunStep::ShowResult)
            break;
    }
    // There is at most one judged answer per question asked, so the two counters together never
    // exceed the number of questions.
    FUZZ_ASSERT(run.Counters().Correct + run.Counters().Wrong <= questions);
    return 0;
}
