#include "Program.h"

#include "Lockout.h"
#include "Messages.h"

Program::Program(Services services)
    : m_services(std::move(services)), m_session(m_services.settingsStore, m_services.clock) {}

bool Program::RefuseDuringLockout(QWidget* owner) {
    const std::optional<int> secondsLeft = m_session.LockoutSecondsLeft();
    if (!secondsLeft)
        return false;
    m_services.messages.ShowMessage(LockoutMessage(*secondsLeft), MsgIcon::Exclamation, MsgButtons::OK,
                                    "Admin Login", owner);
    return true;
}
