#pragma once
// A manual folder of short pages, one for every ManualPage, each titled like the shipped page:
// enough for the windows whose Help opens the manual.

#include "AppPaths.h"
#include "ManualPages.h"

#include <QDir>
#include <QFile>

inline constexpr ManualPage AllManualPages[] = {
    ManualPage::Contents,      ManualPage::MainMenu,    ManualPage::QuizScreen, ManualPage::Result,
    ManualPage::Designer,      ManualPage::ItemTexts,   ManualPage::Find,       ManualPage::TextEditor,
    ManualPage::QuizGenerator, ManualPage::Interchange, ManualPage::Databases,  ManualPage::Configurations,
    ManualPage::Results,       ManualPage::Mcvtool,     ManualPage::Files,
};

inline void WriteManualFolder(const AppPaths& paths) {
    for (ManualPage page : AllManualPages) {
        const QString path = ManualPagePath(paths, page);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1></body></html>")
                       .arg(ManualPageTitle(page))
                       .toUtf8());
    }
}
