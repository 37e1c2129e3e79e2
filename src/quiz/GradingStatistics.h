#pragma once
// The result's timing figures: correct answers per minute and the average time on reviews.
// Both round to one decimal with halves going to the even digit and drop a trailing ".0".

#include <QList>
#include <QString>

// 60 / duration x correct ("4.7", "12"); "-" when the duration is not above 0.
QString CapmText(float duration, int correct);

// The mean of the review times: "4.3 secs.", or in minutes ("1.5 mins.") when the mean rounds
// to a whole number of seconds above 60; "-" when no review was opened.
QString AverageReviewTimeText(const QList<float>& reviewTimes);
