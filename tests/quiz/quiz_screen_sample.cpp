// Shows the quiz screen in one state for a screenshot: mc, tf, tray or fullscreen.
#include "QuizScreenFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString state = argc > 1 ? QString(argv[1]) : QString("mc");
    QuizScreenFixture fixture;
    fixture.program.flags().SoundOn = false;
    frmMain& screen = fixture.Start(4, 600);
    const auto click = [&screen](const char* name) {
        QTest::mouseClick(screen.findChild<QWidget*>(name), Qt::LeftButton);
    };
    if (state == "tf") {
        click("lblAnswers2");
        click("cmdNext");
        click("lblAnswers3");
        click("cmdNext");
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
