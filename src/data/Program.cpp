/*
 * Builds the program-wide context: the services are moved in first, then the session is bound to
 * their settings store and clock, then the user's folder is prepared. m_session is initialised
 * from m_services, which works only because m_services is declared before it. RefuseDuringLockout
 * shows the seconds left and tells the caller to stop.
 */
#include "Program.h"

#include "Lockout.h"
#include "Messages.h"
#include "ProgramInfo.h"
#include "UserFiles.h"

Program::Program(Services services)
    : m_services(std::move(services)), m_session(m_services.settingsStore, m_services.clock) {
    const QString problems = PrepareUserFiles(m_services.paths);
    // Problems are shown in one message with a note added, and construction completes either way.
    if (!problems.isEmpty())
        m_services.messages.ShowMessage(problems + "\n\nThe program runs on, but may not find or keep your "
                                                   "databases, reports and results there.",
                                        MsgIcon::Exclamation, MsgButtons::OK, ProgramTitle);
}

bool Program::RefuseDuringLockout(QWidget* owner) {
    const std::optional<int> secondsLeft = m_session.LockoutSecondsLeft();
    if (!secondsLeft)
        return false;
    m_services.messages.ShowMessage(LockoutMessage(*secondsLeft), MsgIcon::Exclamation, MsgButtons::OK,
                                    "Admin Login", owner);
    return true;
}
