/*
 * Fills a request from a database, while the time limit, question count and first item keep their
 * defaults.
 */
#include "QuizRequest.h"

#include <QFileInfo>

QuizRequest RequestFor(const QuizDatabase& database, QuizOrigin origin) {
    QuizRequest request;
    request.items = database.Items;
    request.fileName = QFileInfo(database.Path).fileName();
    request.title = database.Header.Title.Trimmed();
    request.author = database.Header.Author.Trimmed();
    request.origin = origin;
    return request;
}
