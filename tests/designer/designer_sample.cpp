// Shows the Designer Page for a screenshot: in view mode; with "edit" in edit mode; with
// "palette" with the colour palette open; with "tutorial" or "tutorial2" at the tutorial's first
// steps.
#include "DesignerFixture.h"

#include "QuestionListProbe.h"
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DesignerFixture fixture;
    // Saving "0" for ShowTipsStartup turns off the startup tip, so it does not appear over the
    // Designer.
    fixture.fakes.store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
    // The six items give the screenshot a header and separator in an explanation, a True/False
    // item with its "[ans]" marker, and a static choice D with numbering tags.
    QList<QuizItem> items = {
        MakeItem("What is the capital of <b>France</b>?", {"Paris", "Lyon", "Nice", "Lille"}, 1,
                 "<header>Did you know?</header>\r\nParis has been the capital since the year "
                 "987.\r\n<separator>\r\n"
                 "The Eiffel tower was built for the 1889 World's Fair."),
        MakeItem("Which river flows through Vienna?", {"Rhine", "Danube", "Elbe", "Seine"}, 2,
                 "The <i>Danube</i> runs through four capitals."),
        MakeItem("Madrid is the capital of [ans].", {"Spain", "Portugal", "", ""}, 1, {},
                 QuizItem::TrueFalse),
        MakeItem("Which of these are capitals?",
                 {"Oslo", "Bergen", "Helsinki", "<static>Both <ans=1> and <ans=3>"}, 4),
        MakeItem("The capital of Italy is...", {"Milan", "Rome", "Turin", "Naples"}, 2),
        MakeItem("Which city is the capital of Poland?", {"Krakow", "Gdansk", "Warsaw", "Lodz"}, 3),
    };
    frmDesign& designer = fixture.designer;
    // The first argument picks the state; with none, the Designer stays in view mode.
    const QString state = argc > 1 ? argv[1] : "";
    if (state.startsWith("tutorial")) {
        fixture.OpenNew();
        // The tutorial starts 300 ms into the running event loop; for "tutorial2" its first Next
        // step is taken, and 300 ms later the Add button is pressed.
        QTimer::singleShot(300, &designer, [&designer, state] {
            designer.findChild<QAction*>("mnuTutorial")->trigger();
            if (state == "tutorial2") {
                designer.lblWNext_Click();
                QTimer::singleShot(300, &designer, [&designer] { designer.cmdAdd_Click(); });
            }
        });
        return app.exec();
    }
    fixture.OpenOn(items, "European Capitals.mcv");
    // The first question is selected so that the fields show it before any edit-mode click.
    QuestionListOf(designer)->setCurrentRow(0);
    if (state == "edit" || state == "palette")
        designer.findChild<QPushButton*>("cmdEdit")->click();
    // The palette button is clicked 200 ms into the running loop, after the edit-mode click has
    // already happened.
    if (state == "palette")
        QTimer::singleShot(200, &designer,
                           [&designer] { designer.findChild<QPushButton*>("cmdRevFormats4")->click(); });
    return app.exec();
}
