#pragma once
// HTML as Moodle and its editors write it, read into our styled pieces: bold, italic, underline
// and colour survive; paragraphs, list items and <br> become line breaks; <hr> starts a new page
// and a heading that opens a page is its title. Everything else keeps its text and loses its
// look. Never fails: a "<" that opens no tag is text, and an unknown entity stays as written.

#include "RichText.h"

#include <QList>

enum class HtmlDialect {
    Html,       // whitespace collapses as in a browser
    AutoFormat, // Moodle's auto-format: as HTML, but a line feed of the source is a line break
    Plain,      // no markup at all: one page of the text as it stands
};

struct HtmlContent {
    QList<RichPage> pages;         // at least one
    bool droppedPictures = false;  // pictures, sound, video and embedded objects
    bool flattenedScripts = false; // super- and subscripts, read as plain text
};

HtmlContent ReadHtml(QStringView html, HtmlDialect dialect);

// All pages as one text: each title on a line of its own, a line break between pages.
RichText FlattenPages(const QList<RichPage>& pages);
