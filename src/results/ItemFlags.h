#pragma once
// Why an item of the item analysis deserves the author's look, each reason as shown beside it.
// Facility and discrimination count from ten answers, an unused distractor from twenty: fewer
// answers say too little.

#include "ResultsStore.h"

#include <QStringList>

// "hard" below 20 % right, "easy" above 95 %; "works against the test" when the takers who got
// it right did worse on the rest than those who did not; "distractor never chosen (C)" for each
// wrong choice nobody chose. The wrong choices are those other than the right choice, so an item
// nobody got right, and a True/False item, has none.
QStringList ItemFlags(const ItemFigures& figures);
