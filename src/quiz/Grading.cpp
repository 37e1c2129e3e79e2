/*
 * Turns a run's counts into its score, grade with modifier, remark and genuineness, all as whole
 * percentages of the question count, which must be at least 1.
 */
#include "Grading.h"

#include "GradeTable.h"
#include "RunCounters.h"

int ScoreOf(int correct, int questionCount) {
    return correct * 100 / questionCount;
}

GradeResult GradeOf(int score, const RunCounters& counters, int questionCount) {
    struct Band {
        int lowest;
        const char* grade;
    };
    // In the grade table's line order, so the band's position is its remark line.
    constexpr Band bands[] = {{100, "A+"}, {80, "A"}, {70, "B"}, {50, "C"}, {30, "D"}};
    GradeResult result{"E", 6};
    for (int i = 0; i < int(std::size(bands)); ++i)
        if (score >= bands[i].lowest) {
            result = {bands[i].grade, i + 1};
            break;
        }
    // A dispute beats the plus, so a run can never get both modifiers.
    if (counters.Disputes > 0)
        result.Grade = result.Grade == "A+" ? "A-" : result.Grade + "-";
    else if (counters.Wrong * 100 / questionCount <= 10)
        result.Grade += "+";
    return result;
}

QString RemarkOf(const QStringList& gradeTable, int line) {
    QString text = gradeTable.value(line - 1);
    if (!text.contains('='))
        text = BuiltInGradeTable().value(line - 1);
    return text.section('=', 1, 1);
}

int GenuinenessOf(int disputes, int questionCount) {
    return disputes > questionCount ? 0 : 100 - disputes * 100 / questionCount;
}
