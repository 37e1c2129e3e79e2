// The About window: our version, the description, the link fading in and opening the web page
// through the launcher, and Close and Esc.
#include "FakeProgram.h"
#include "ProgramInfo.h"
#include "frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Fixture = FakeProgram;

// When the label is missing, this returns a "(no name)" text rather than failing here, so QCOMPARE
// reports the missing control as a readable mismatch.
QString LabelText(const frmAbout& window, const QString& name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QString("(no %1)").arg(name);
}

// The link's WindowText palette colour is what the fade changes, so reading it shows how far the
// fade has gone.
QColor LinkColour(const frmAbout& window) {
    return window.findChild<QLabel*>("lblWebsite")->palette().color(QPalette::WindowText);
}

} // namespace

class tst_frmAbout : public QObject {
    Q_OBJECT
private slots:
    void versionCaption_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("caption");
        QTest::addRow("0.13.80.83") << 0 << 13 << 80 << 83 << "Version 0.13.80 Build 83";
        QTest::addRow("1.2.3.4") << 1 << 2 << 3 << 4 << "Version 1.2.3 Build 4";
    }
    void versionCaption() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(int, revision);
        QFETCH(QString, caption);
        QCOMPARE(VersionCaption({major, minor, build, revision}), caption);
    }

    void showsOurVersionAndDescription() {
        Fixture fixture;
        frmAbout window(fixture.program, nullptr);
        QCOMPARE(window.objectName(), "frmAbout");
        QCOMPARE(window.windowTitle(), "About");
        // The expected caption is built from the program's own version numbers, so it stays valid
        // whenever those numbers change.
        const auto [major, minor, build, revision] = ProgramVersionNumbers;
        QCOMPARE(LabelText(window, "lblVersion"),
                 QString("Version %1.%2.%3 Build %4").arg(major).arg(minor).arg(build).arg(revision));
        QCOMPARE(LabelText(window, "lblDesc2"),
                 "\"Quiz making and taking have never been easier!\"\n\n"
                 "This utility is NOT meant for a \"serious\" kind of academic test, because it is more of a "
                 "playful type,\nand everything is done within the program.\n"
                 "It does not produce nor create HTML quizzes.\n\n"
                 "Thank you for using Zuzezuza Zazudi Veltrom!");
        QCOMPARE(LabelText(window, "lblTitle"), "Zuzezuza Zazudi Veltrom");
        QCOMPARE(LabelText(window, "lblWebsite"), WebsiteAddress);
    }

    void fadeColours_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QColor>("colour");
        // The rows fit a straight-line blend from (240,240,240) at step 0 to (0,0,192) at step
        // 100, rounded to the nearest value. At step 1, red is 240×99/100 = 237.6, which rounds to
        // 238, and blue is 239.52, which rounds to 240. At step 50, red is 120 and blue is 216.
        QTest::addRow("start") << 0 << QColor(240, 240, 240);
        QTest::addRow("rounded up") << 1 << QColor(238, 238, 240);
        QTest::addRow("halfway") << 50 << QColor(120, 120, 216);
        QTest::addRow("last shown") << 99 << QColor(2, 2, 192);
        QTest::addRow("end") << 100 << QColor(0, 0, 192);
    }
    void fadeColours() {
        QFETCH(int, step);
        QFETCH(QColor, colour);
        QCOMPARE(LinkFadeColour(step), colour);
    }

    void linkFadesInAndOpensTheAddress() {
        Fixture fixture;
        frmAbout window(fixture.program, nullptr);
        window.show();
        // The link starts at the step-0 colour. QTRY_COMPARE then keeps polling until it reaches
        // the last step shown, which is one before LinkFadeSteps.
        QCOMPARE(LinkColour(window), LinkFadeColour(0));
        QTRY_COMPARE(LinkColour(window), LinkFadeColour(LinkFadeSteps - 1));

        QTest::mouseClick(window.findChild<QLabel*>("lblWebsite"), Qt::LeftButton);
        // Clicking the link hands exactly one address to the launcher and starts no program.
        QCOMPARE(fixture.launcher.addresses, QList<QUrl>{QUrl(WebsiteAddress)});
        QVERIFY(fixture.launcher.programs.isEmpty());
    }

    void closes_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::addRow("Close") << false;
        QTest::addRow("Esc") << true;
    }
    void closes() {
        QFETCH(bool, byEsc);
        Fixture fixture;
        frmAbout window(fixture.program, nullptr);
        window.show();
        // Waits for the window to be exposed so the Esc key press reaches a window that is really
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* close = window.findChild<QPushButton*>("cmdClose");
        // Close is the default button, and pressing it and pressing Esc must both hide the window.
        QVERIFY(close->isDefault());
        if (byEsc)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

// QTEST_MAIN creates a full application object, which the widgets in these tests need.
QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
