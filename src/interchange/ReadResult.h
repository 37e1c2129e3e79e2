#pragma once
// What a reader finds in a file before the import rules run.

#include "ImportProgress.h"
#include "ImportRules.h"
#include "InterchangeReport.h"

#include <QList>

struct ReadResult {
    QList<ForeignQuestion> questions;
    QList<ReportNote> notes; // questions the reader itself had to skip, with the reason
    QString error;           // the file as a whole could not be read
};
