#pragma once
// What ties a recorded answer to the item it answered, and an attempt to the version of the quiz
// it ran: SHA-256 over an item's content in a fixed form. Stored results are compared by these
// values, so the form never changes: every field in a fixed order, each text as UTF-8 behind its
// length. Reordering the items is no new version; changing any item's content is.

#include "QuizDatabase.h"

#include <QByteArray>
#include <QList>

// 64 hexadecimal digits, lower case.
QByteArray ItemContentHash(const QuizItem& item);
// The hash of the set of the items' content hashes, whatever their order.
QByteArray ItemsVersionHash(const QList<QuizItem>& items);
