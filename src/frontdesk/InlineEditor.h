#pragma once
// The inline editor of a title or author label, shared by the database manager and the Properties
// window: a panel that floats over the label, with the box and the hint "Hit Enter key to confirm"
// below it. Enter confirms the edit and nothing else: no default button sees it. Esc, or the focus
// going anywhere else in the window, drops the edit; a message box, a pop-up or another window
// taking the focus does not. What a confirmed text becomes in the label is the window's rule.

#include <QList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

class InlineEditor : public QWidget {
    Q_OBJECT
public:
    // Floats over `window`, hidden until Edit. The focus going to one of `takesEditAlong`, the
    // buttons that act on an edit still open, keeps the editor open.
    InlineEditor(QWidget& window, QList<const QWidget*> takesEditAlong);

    // Drops an edit still open, then opens over `label` with `text` selected, in a box `lines`
    // lines high (wrapping when more than one) that holds at most `maxLength` characters.
    void Edit(QLabel& label, const QString& text, int maxLength, int lines = 1);
    // The label being edited; nullptr while the editor is closed.
    QLabel* EditedLabel() const { return m_label; }
    // Closes the editor and tells `confirmed` the text typed; nothing while it is closed.
    void Confirm();
    // Closes the editor, the label left as it was; nothing while it is closed.
    void Drop();

signals:
    void opened();
    // Emitted once the editor is closed, before `confirmed`.
    void closed();
    void confirmed(QLabel* label, const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close();
    void FocusMoved(QWidget* old, QWidget* now);
    void KeepWithinLength();

    QList<const QWidget*> m_takesEditAlong;
    QPlainTextEdit* m_box = nullptr;
    QLabel* m_label = nullptr;
    int m_maxLength = 0;
};
