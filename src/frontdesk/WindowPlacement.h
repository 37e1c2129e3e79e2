#pragma once
// Where the front desk's shared windows appear. The login, the Tip of the Day and the About window
// live for the whole run but are opened from different windows: each opening makes the window it
// is opened from their owner, so they stay above it and come up over it.

#include <QPointer>
#include <QWidget>

// Makes `owner` the window's parent, keeping its window flags; a window on show stays on show.
void SetOwner(QWidget& window, QWidget* owner);

// Lays the window out and moves it so that its middle is the middle of `owner`, or of the screen
// `owner` is on when it is hidden (or of the window's own screen without an owner).
void CentreOn(QWidget& window, const QWidget* owner);

// Lays the window out and moves it to the middle of the available area of the screen that `near`
// (or the window itself, without `near`) is on.
void CentreOnScreen(QWidget& window, const QWidget* near = nullptr);

// SetOwner, then CentreOn.
void PlaceOver(QWidget& window, QWidget& owner);

// Owned by `owner` (when one is given) for the life of this object, then by its earlier owner
// again: a short-lived window that opens a long-lived one must not take it along when it goes.
class BorrowedOwner {
public:
    BorrowedOwner(QWidget& window, QWidget* owner);
    ~BorrowedOwner();
    BorrowedOwner(const BorrowedOwner&) = delete;
    BorrowedOwner& operator=(const BorrowedOwner&) = delete;

private:
    QWidget& m_window;
    bool m_lent = false;
    QPointer<QWidget> m_earlierOwner;
};
