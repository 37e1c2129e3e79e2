#pragma once
// The offscreen platform warns at every window shown, raised or resized; a test of thousands of
// steps would use up Qt Test's warning allowance and hide its own messages. Install once, in
// initTestCase.

#include <QString>
#include <QtGlobal>

inline QtMessageHandler& PlatformNoticesPassTo() {
    static QtMessageHandler next = nullptr;
    return next;
}

inline void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        PlatformNoticesPassTo()(type, context, message);
}

inline void QuietPlatformNotices() {
    PlatformNoticesPassTo() = qInstallMessageHandler(DropPlatformNotices);
}
