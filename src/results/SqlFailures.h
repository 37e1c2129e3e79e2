#pragma once
// The sentences of the results' failures, each naming the place: the results file by its path or
// the server by its location, and the engines' errors sorted into ResultsFailure kinds.

#include "ResultsStore.h"

#include <QSqlError>

// "The results file "/x/results.sqlite"" or "The results server db.school:5432/quiz".
QString ResultsPlace(ResultsEngine engine, const QString& location);

// The sentence of the kind; `detail` is the engine's text for Refused and Failed, the version
// found for NewerSchema.
ResultsFailure MakeFailure(ResultsFailure::Kind kind, ResultsEngine engine, const QString& location,
                           const QString& detail = {});
// An error of the engine: SQLite's result code, PostgreSQL's SQLSTATE or, for a connection that
// failed, the text libpq gave.
ResultsFailure FailureOf(const QSqlError& error, ResultsEngine engine, const QString& location);
