#pragma once
// What the memory tests check besides LeakSanitizer's report at exit: that the report is on at
// all, and that a session repeated on the same windows leaves no more objects behind than the
// first did (objects kept by a parent are no leak to LeakSanitizer, yet they pile up).

#include <QAbstractAnimation>
#include <QApplication>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

// True in an AddressSanitizer build whose leak detection has been switched off: a leak check
// would then pass without looking.
inline bool LeakDetectionOff() {
#if defined(__SANITIZE_ADDRESS__)
    const QList<QByteArray> options = qgetenv("ASAN_OPTIONS").split(':');
    for (auto option = options.crbegin(); option != options.crend(); ++option)
        if (option->startsWith("detect_leaks="))
            return option->endsWith("=0") || option->endsWith("=false");
#endif
    return false;
}

// Every live object under the application and under the parentless windows.
inline QObjectList LiveObjects() {
    QObjectList roots{QCoreApplication::instance()};
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parent())
            roots.append(window);
    QObjectList live;
    for (QObject* root : roots)
        live << root << root->findChildren<QObject*>();
    return live;
}

// True once the events still pending have run, as the program's event loop runs them before the
// user's next click: a main window's relayout starts a geometry animation of no length that
// deletes itself at the animation timer's next tick. Meant for QTRY_VERIFY, which waits for it.
inline bool EventsSettled() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QObjectList live = LiveObjects();
    return std::none_of(live.cbegin(), live.cend(), [](const QObject* object) {
        return qobject_cast<const QAbstractAnimation*>(object);
    });
}

// The live objects by class.
inline QMap<QString, int> ObjectCensus() {
    QMap<QString, int> census;
    for (const QObject* object : LiveObjects())
        ++census[object->metaObject()->className()];
    return census;
}

// The classes whose number changed, as "QLabel +2, frmHint -1"; empty when none did.
inline QString CensusChange(const QMap<QString, int>& before, const QMap<QString, int>& after) {
    QMap<QString, int> change = after;
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry)
        change[entry.key()] -= entry.value();
    QStringList changed;
    for (auto entry = change.cbegin(); entry != change.cend(); ++entry)
        if (entry.value() != 0)
            changed.append(
                QString("%1 %2%3").arg(entry.key(), entry.value() > 0 ? "+" : "").arg(entry.value()));
    return changed.join(", ");
}

// Runs the session twice on the same windows. The first makes the windows that live until the
// end; the second must leave no more objects behind than the first did.
inline void RunTwiceLeavingNothing(const std::function<void()>& session) {
    session();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(EventsSettled());
    const QMap<QString, int> afterFirst = ObjectCensus();
    session();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(EventsSettled());
    const QString grown = CensusChange(afterFirst, ObjectCensus());
    QVERIFY2(grown.isEmpty(), qPrintable(grown));
}
