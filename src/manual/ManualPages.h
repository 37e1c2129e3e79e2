#pragma once
// The pages of the user's manual that ships with the program (the folder "manual" among the
// program's data), and the places inside them that the program's Help leads to.

#include <QString>
#include <QStringList>

class AppPaths;

enum class ManualPage {
    Contents,
    MainMenu,
    QuizScreen,
    Result,
    Designer,
    ItemTexts,
    Find,
    TextEditor,
    QuizGenerator,
    Interchange,
    Databases,
    Configurations,
    Results,
    Mcvtool,
    Files,
};

// Anchors inside the pages, for Help that leads to one part of a page.
namespace ManualAnchor {
inline constexpr char NumberingTags[] = "numbering-tags";
} // namespace ManualAnchor

// The page's file name inside the manual's folder ("find.html").
QString ManualPageFile(ManualPage page);
// The page's title, as its heading reads ("Find and Count").
QString ManualPageTitle(ManualPage page);
// The page's file among the program's data ("<data>/manual/find.html").
QString ManualPagePath(const AppPaths& paths, ManualPage page);
// Every file of the manual's folder, the pages and their style sheet: what an installation carries.
QStringList ManualFiles();
