/*
 * Names the quiz taker from the effective user's account entry.
 */
#include "TakerName.h"

#include <pwd.h>
#include <unistd.h>

QString TakerName(const QString& gecos, const QString& userName) {
    // "Quiz Taker,Room 4,," gives "Quiz Taker"; a blank first part falls back to the user name.
    const QString fullName = gecos.section(',', 0, 0).trimmed();
    return fullName.isEmpty() ? userName : fullName;
}

QString DefaultTakerName() {
    const passwd* account = getpwuid(geteuid());
    if (!account)
        return QString::number(geteuid());
    return TakerName(QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : ""),
                     QString::fromLocal8Bit(account->pw_name));
}
