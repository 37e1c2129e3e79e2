#pragma once
// Shared by the interchange tests: notes as short lines, and a database with every kind of item.

#include "DatabaseFixtures.h"
#include "InterchangeReport.h"

#include <QStringList>

// "14 skipped: reason" (the question excerpt left out; tests that need it look at the note).
inline QStringList NoteLines(const QList<ReportNote>& notes) {
    QStringList lines;
    for (const ReportNote& note : notes)
        lines.append(QString("%1 %2: %3")
                         .arg(note.position)
                         .arg(note.kind == NoteKind::Skipped ? "skipped" : "changed", note.reason));
    return lines;
}

enum EveryKind { PlainItem, FormattedItem, GapItem, StatementItem, StaticItem, SpecialsItem, Cp1252Item };

// One item of each kind an export must handle; the specials are those of GIFT, HTML and CSV
// (a leading "%" would be a GIFT weight, "->" a matching pair).
inline QList<QuizItem> EveryKindOfItem() {
    return {
        MakeItem("What is the capital of France?", {"Paris", "Lyon", "Nice", "Lille"}, 1,
                 "<header>Hint</header>\r\nThink of the Eiffel tower.\r\n<separator>\r\nPage two"),
        MakeItem("Which word is <b>bold</b> and <color=255>red</color>?", {"this", "that", "both", "none"}, 3,
                 "<i>Italic</i> review\r\nline two"),
        MakeItem("Paris is the capital of [ans].", {"France", "Spain", "Italy", "Peru"}, 1, {},
                 QuizItem::TrueFalse),
        MakeItem("\"The sky is blue.\" is [ans].", {"true", "false", "false", "false"}, 1, {},
                 QuizItem::TrueFalse),
        MakeItem("Which are even?", {"2", "4", "7", "<static>Both <ans=1> and <ans=2>"}, 4),
        MakeItem("Is 3 << 5 >> 2? {braces} ~tilde =equals #hash: colon & amp // not a comment",
                 {"a, b", "say \"hi\"", "%5;x -> y", "x < y"}, 2, "Tab\there & \"quotes\""),
        MakeItem(QString::fromUtf8("Café – naïve € œ?"), {"à", "é", "ï", "ô"}, 4),
    };
}
