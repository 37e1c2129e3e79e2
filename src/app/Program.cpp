/*
 * Holds the program-wide state and the registry of windows; the registry keeps QPointers, so a
 * window already destroyed reads as null and is skipped by every walk over it.
 */
#include "Program.h"

#include "Lockout.h"
#include "Messages.h"

Program::Program(Services services) : m_services(std::move(services)) {}

bool Program::RefuseDuringLockout(QWidget* owner) {
    const std::optional<int> secondsLeft = LockoutSecondsLeft(m_flags.LockoutStart, m_services.clock);
    // No seconds left means no lock-out runs; the stored start is dropped so a lapsed one is
    // forgotten.
    if (!secondsLeft) {
        m_flags.LockoutStart.reset();
        return false;
    }
    m_services.messages.ShowMessage(LockoutMessage(*secondsLeft), MsgIcon::Exclamation, MsgButtons::OK,
                                    "Admin Login", owner);
    return true;
}

void Program::RegisterWindow(QWidget& window) {
    m_windows.emplace_back(&window);
}

QWidget* Program::EarliestOpenWindow(const QWidget* besides) const {
    for (const QPointer<QWidget>& window : m_windows)
        if (window && window != besides && window->isVisible())
            return window;
    return nullptr;
}

void Program::UnloadAllWindows() {
    for (const QPointer<QWidget>& window : m_windows)
        if (window && window->isVisible())
            window->close();
}
