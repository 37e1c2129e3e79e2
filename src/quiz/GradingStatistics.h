#pragma once
// The result's timing figures: correct answers per minute and the average time on reviews.
// Both round to one decimal with halves going to the even digit; the texts drop a trailing ".0".

#include <QList>
#include <QString>
#include <optional>

// 60 / duration x correct, to one decimal; nothing when the duration is not above 0.
std::optional<double> CorrectAnswersPerMinute(float duration, int correct);
// As the result shows it: "4.7", "12"; "-" when the duration is not above 0.
QString CapmText(float duration, int correct);

// The mean of the review times in seconds, to one decimal; nothing when no review was opened.
std::optional<double> AverageReviewSeconds(const QList<float>& reviewTimes);
// As the result shows it: "4.3 secs.", or in minutes ("1.5 mins.") when the mean rounds to a
// whole number of seconds above 60; "-" when no review was opened.
QString AverageReviewTimeText(const QList<float>& reviewTimes);
