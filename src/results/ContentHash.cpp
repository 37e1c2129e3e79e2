/*
 * Hashes quiz items for the results store: each item gets one SHA-256 over its fields, and a
 * version gets a SHA-256 over the sorted item hashes.
 */
#include "ContentHash.h"

#include <QCryptographicHash>
#include <algorithm>

namespace {
void AddText(QCryptographicHash& hash, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The length prefix keeps the texts apart. Question "ab" with choice "c" feeds 2:ab1:c, while
    // question "a" with choice "bc" feeds 1:a2:bc.
    hash.addData(QByteArray::number(utf8.size()) + ':');
    hash.addData(utf8);
}
} // namespace

QByteArray ItemContentHash(const QuizItem& item) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    AddText(hash, item.QuestionText);
    for (const QString& choice : item.Choices)
        AddText(hash, choice);
    AddText(hash, QString::number(item.CorrectChoice));
    AddText(hash, QString::number(item.QuestionMode));
    AddText(hash, item.ReviewsText);
    return hash.result().toHex();
}

QByteArray ItemsVersionHash(const QList<QuizItem>& items) {
    QList<QByteArray> hashes;
    hashes.reserve(items.size());
    for (const QuizItem& item : items)
        hashes.append(ItemContentHash(item));
    // Sorting removes the items' order. Duplicate hashes stay, and each one counts.
    std::sort(hashes.begin(), hashes.end());
    QCryptographicHash version(QCryptographicHash::Sha256);
    for (const QByteArray& itemHash : hashes)
        version.addData(itemHash);
    return version.result().toHex();
}
