// Shows the quiz screen in one state for a screenshot: mc, tf, tray or fullscreen; with the
// prefix "long" (longmc, longtf, longtray, longfullscreen) over the longest texts the Designer takes.
#include "QuizScreenFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QString state = argc > 1 ? QString(argv[1]) : QString("mc");
    QuizScreenFixture fixture;
    fixture.program.session().SwitchSound(fixture.program.services().paths);
    if (state.startsWith("long")) {
        fixture.program.database().Items = LongestItems();
        state = state.mid(4);
    }
    frmMain& screen = fixture.Start(4, 600);
    const auto click = [&screen](const char* name) {
        QTest::mouseClick(screen.findChild<QWidget*>(name), Qt::LeftButton);
    };
    if (state == "tf") {
        // The True/False item is the third, or the second of the longest.
        click("lblAnswers2");
        click("cmdNext");
        if (fixture.program.database().ItemCount() > 2) {
            click("lblAnswers3");
            click("cmdNext");
        }
    } else if (state == "tray") {
        click("lblAnswers3");
        click("lblHideRev");
        click("imgNavi1");
    } else if (state == "fullscreen") {
        click("cmdButtons1");
        screen.ApplyScreenMode(ScreenMode::FullScreen);
    }
    return app.exec();
}
