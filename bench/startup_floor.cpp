// The floor for start-up figures: the least a Qt Widgets program does before its first window is
// on screen. Shows one empty main window, prints the time from launch to its first exposure and
// quits.
#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
double NowMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// From the launch time that startup_timer hands down (its clock, so both figures compare), else
// from the kernel's start time of this process, which has only the kernel's tick resolution.
double MillisecondsSinceLaunch() {
    if (const char* launched = std::getenv("STARTUP_TIMER_LAUNCHED_NS"))
        return NowMilliseconds(CLOCK_MONOTONIC) - double(std::stoll(launched)) / 1e6;
    std::ifstream stat("/proc/self/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The command name may hold spaces and parentheses: count fields from after its last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    long long startTicks = 0;
    fields >> startTicks;
    return NowMilliseconds(CLOCK_BOOTTIME) - double(startTicks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

class QuitOnExpose : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !m_done) {
            m_done = true;
            std::printf("exposed_ms=%.1f\n", MillisecondsSinceLaunch());
            std::fflush(stdout);
            QCoreApplication::quit();
        }
        return false;
    }

private:
    bool m_done = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Veltrom start-up floor");
    window.resize(640, 480);
    QuitOnExpose quitOnExpose;
    window.show();
    window.windowHandle()->installEventFilter(&quitOnExpose);
    return app.exec();
}
