#pragma once
// The Designer's edit fields: the question, the four choices with their orbs, the reviews and
// their character counts, with the tools that write into them (the formatting toolbars and keys,
// the colour palette, the question-type switch and answer D's static and numbering tags). The
// choices and orbs also show the selected item in view mode; there they only show.

#include "ItemFields.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class DesignerModes;
class Messages;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QKeyEvent;
class clsPalette;
struct DesignerControls;
struct FieldText;

class DesignerFields : public QObject {
    Q_OBJECT
public:
    DesignerFields(const DesignerControls& controls, Messages& messages, QWidget& owner);
    // The modes of the Designer's session: the orbs take clicks, and answer D's tags are checked,
    // in edit mode only.
    void FollowModes(const DesignerModes& modes) { m_modes = &modes; }

    EditFields OnShow() const;
    void Put(const EditFields& fields);
    // View mode: the item's choices as shown, its orb lit, its type on the switch.
    void ShowChoices(const std::array<QString, 4>& answers, qint16 correctChoice, bool trueFalse);
    void PutChoice(int index, const QString& text);
    QString Choice(int index) const;
    void ClearAll();
    void ClearChoices();

    // The choice marked correct by the orbs, 0 for none.
    qint16 CorrectChoice() const { return m_correctChoice; }
    // Lights the orb of the choice (0 puts all out) and marks it correct.
    void MarkCorrect(qint16 choice);
    // In view mode the orbs keep their colours; only their clicks stop, and their pointer shows it.
    void ShowOrbsClickable(bool clickable);
    void HidePalette();
    void ShowCharCounts();

    // Checks answer D's numbering tags in edit mode; a wrong tag is selected and told, and the
    // focus goes back to answer D.
    bool AnswerDTagsValid();
    // Applies a change to the field's text and selection, as the formatting tools do.
    void FormatField(QPlainTextEdit& field, const std::function<FieldText(const FieldText&)>& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectFormatting();
    void OrbPressed(int orb);
    void FormatButton(QPlainTextEdit& field, int button);
    bool TextFieldKey(QPlainTextEdit& field, const QKeyEvent& key);
    bool AnswerFieldKey(int field, const QKeyEvent& key);
    // A click in the question field of a True/False item picks up its "[ans]" whole.
    void QuestionClicked();
    void ChangeAnswerD(const std::function<FieldText(const FieldText&)>& change);

    const DesignerControls& m_c;
    Messages& m_messages;
    QWidget& m_owner;
    clsPalette* m_palette = nullptr;
    const DesignerModes* m_modes = nullptr;
    qint16 m_correctChoice = 0;
    // The text field the colour palette writes into.
    QPlainTextEdit* m_paletteTarget = nullptr;
};
