/*
 * Sets a window's owner and centres it on that owner or on a screen, laying it out first so that
 * the size used is final. BorrowedOwner lends a window another owner for its lifetime and gives
 * the earlier one back when it is destroyed.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {
// A layout with a fixed size sets the window's size only when it runs; until then the window has
// the toolkit's default size.
void LayOut(QWidget& window) {
    if (QLayout* layout = window.layout())
        layout->activate();
}

void MoveMiddleTo(QWidget& window, const QPoint& middle) {
    // A 400×300 window centred on (960, 540) moves to (760, 390).
    window.move(middle - QPoint(window.width() / 2, window.height() / 2));
}

QRect ScreenArea(const QWidget& window, const QWidget* near) {
    const QScreen* screen = near ? near->screen() : window.screen();
    // With no screen for the owner or the window, the primary screen is used; with none at all the
    // area is an empty rectangle.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

void SetOwner(QWidget& window, QWidget* owner) {
    if (window.parentWidget() == owner)
        return;
    const bool shown = window.isVisible();
    // Re-parenting hides a widget in Qt, so a window that was showing is shown again.
    window.setParent(owner, window.windowFlags());
    if (shown)
        window.show();
}

void CentreOn(QWidget& window, const QWidget* owner) {
    // A missing or hidden owner gives no frame to centre on, so the window centres on the owner's
    // screen, or its own.
    if (!owner || !owner->isVisible()) {
        CentreOnScreen(window, owner);
        return;
    }
    LayOut(window);
    MoveMiddleTo(window, owner->frameGeometry().center());
}

void CentreOnScreen(QWidget& window, const QWidget* near) {
    LayOut(window);
    MoveMiddleTo(window, ScreenArea(window, near).center());
}

void PlaceOver(QWidget& window, QWidget& owner) {
    SetOwner(window, &owner);
    CentreOn(window, &owner);
}

BorrowedOwner::BorrowedOwner(QWidget& window, QWidget* owner)
    : m_window(window), m_lent(owner && owner != window.parentWidget()),
      m_earlierOwner(window.parentWidget()) {
    if (m_lent)
        SetOwner(window, owner);
}

BorrowedOwner::~BorrowedOwner() {
    if (m_lent)
        SetOwner(m_window, m_earlierOwner);
}
