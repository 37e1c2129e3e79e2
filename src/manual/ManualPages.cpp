/*
 * Maps each manual page to its file name and title through one switch, and from there to its path
 * among the program's data and to the list of files an installation carries. Every helper goes
 * through EntryOf, so a new page needs a case there and, if it comes after Files, a new upper
 * bound in ManualFiles.
 */
#include "ManualPages.h"

#include "AppPaths.h"

namespace {
struct PageEntry {
    const char* file;
    const char* title;
};

PageEntry EntryOf(ManualPage page) {
    switch (page) {
    case ManualPage::Contents:
        return {"index.html", "MC Veltrom User's Manual"};
    case ManualPage::MainMenu:
        return {"main-menu.html", "The Main Menu"};
    case ManualPage::QuizScreen:
        return {"quiz-screen.html", "Taking a Quiz"};
    case ManualPage::Result:
        return {"result.html", "The Test Result"};
    case ManualPage::Designer:
        return {"designer.html", "The Designer Page"};
    case ManualPage::ItemTexts:
        return {"item-texts.html", "Formatting and Answer Choices"};
    case ManualPage::Find:
        return {"find.html", "Find and Count"};
    case ManualPage::TextEditor:
        return {"text-editor.html", "The Advanced Text Editor"};
    case ManualPage::QuizGenerator:
        return {"quiz-generator.html", "The Quiz Generator"};
    case ManualPage::Interchange:
        return {"import-export.html", "Importing, Exporting and Printing"};
    case ManualPage::Databases:
        return {"databases.html", "Databases and Properties"};
    case ManualPage::Configurations:
        return {"configurations.html", "Configurations"};
    case ManualPage::Results:
        return {"results.html", "Results"};
    case ManualPage::Mcvtool:
        return {"mcvtool.html", "mcvtool"};
    case ManualPage::Files:
        return {"files.html", "Where Files Live"};
    }
    // Reached only for a value outside the named pages; it falls back to the contents page.
    return {"index.html", "MC Veltrom User's Manual"};
}
} // namespace

QString ManualPageFile(ManualPage page) {
    return QString::fromLatin1(EntryOf(page).file);
}

QString ManualPageTitle(ManualPage page) {
    return QString::fromUtf8(EntryOf(page).title);
}

QString ManualPagePath(const AppPaths& paths, ManualPage page) {
    return paths.ProgramData(QStringLiteral("manual/") + ManualPageFile(page));
}

QStringList ManualFiles() {
    QStringList files{QStringLiteral("manual.css")};
    // Walks the pages by their integer values from Contents to Files, so it relies on the enum
    // having no gaps and Files coming last.
    for (int page = int(ManualPage::Contents); page <= int(ManualPage::Files); ++page)
        files.append(ManualPageFile(ManualPage(page)));
    return files;
}
