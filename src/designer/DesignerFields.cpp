/*
 * Connects the Designer's question, reviews and four answer fields to the tools that rewrite them.
 * Each formatting change reads the widget's text and selection into a FieldText, passes it through
 * a change function and writes the result back, either through FormatField for the two text fields
 * or through ChangeAnswerD for answer D. The result is written back with its selection restored
 * and the focus on the field. One event filter, installed on the orbs, the answer fields and both
 * text fields with their viewports, handles orb clicks, hiding the palette, shortcut keys and
 * answer D's tag check when it loses focus. FollowModes has to be called before any orb press or
 * any focus-out of answer D, because both read m_modes.
 */
#include "DesignerFields.h"

#include "ChoiceTools.h"
#include "ColorPalette.h"
#include "ControlAccess.h"
#include "DesignerModes.h"
#include "FieldRoom.h"
#include "ItemChecks.h"
#include "Messages.h"
#include "QuestionTypeSwitch.h"
#include "TextFormat.h"
#include "WidgetHelpers.h"
#include "clsPalette.h"
#include "frmDesignControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <map>

namespace {
// Index 0 is the unlit picture and index 1 the lit one, and MarkCorrect picks between them by its
// lit flag.
constexpr const char* OrbPictures[2] = {":/designer/orb_unlit.svg", ":/designer/orb_lit.svg"};
constexpr int OrbSize = 16;

// The edit fields hold LF line breaks; items and their limits count CR LF, as typed on Windows.
QString WithCrLf(const QString& fieldText) {
    // CR LF pairs are collapsed first so they do not become CR CR LF: "a\r\nb\nc" becomes
    // "a\nb\nc" and then "a\r\nb\r\nc".
    QString text = fieldText;
    return text.replace("\r\n", "\n").replace('\n', "\r\n");
}

QString WithLf(const QString& itemText) {
    QString text = itemText;
    return text.replace("\r\n", "\n");
}

// A QTextCursor reports its selection as a start and an end, so the length is their difference.
// FromWidgetText turns these widget positions into the FieldText form.
FieldText ShownText(const QPlainTextEdit& field) {
    const QTextCursor cursor = field.textCursor();
    return FromWidgetText(
        {field.toPlainText(), cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()});
}

// With nothing selected, the caret position becomes the start and the length is 0, so a change
// inserts at the caret.
FieldText ShownText(const QLineEdit& field) {
    const bool selected = field.hasSelectedText();
    return {field.text(), selected ? field.selectionStart() : field.cursorPosition(),
            selected ? int(field.selectedText().size()) : 0};
}

} // namespace

DesignerFields::DesignerFields(const DesignerControls& controls, Messages& messages, QWidget& owner)
    : m_c(controls), m_messages(messages), m_owner(owner), m_paletteTarget(controls.txtQuestion) {
    // Orb indices run from 0 to 3 here, but choices are numbered 1 to 4, hence orb + 1 in both the
    // filter and the Pressed connection.
    for (int orb = 0; orb < 4; ++orb) {
        m_c.imgChoiceOrbs[orb]->installEventFilter(this);
        connect(ControlAccess::Of(m_c.imgChoiceOrbs[orb]), &ControlAccess::Pressed, this,
                [this, orb] { OrbPressed(orb + 1); });
    }
    for (QLineEdit* field : m_c.txtAns)
        field->installEventFilter(this);
    // Mouse events of a QPlainTextEdit arrive at its viewport, while keys and focus changes arrive
    // at the edit itself, so both are watched.
    for (QPlainTextEdit* field : {m_c.txtQuestion, m_c.txtReviews}) {
        field->installEventFilter(this);
        field->viewport()->installEventFilter(this);
    }
    connect(m_c.txtQuestion, &QPlainTextEdit::textChanged, this, [this] {
        // The limit is measured on the CR LF form, so each line break uses two characters of
        // QuestionFieldLimit.
        KeepWithinRoom(*m_c.txtQuestion, QuestionFieldLimit, WithCrLf(m_c.txtQuestion->toPlainText()).size());
        ShowCharCounts();
    });
    connect(m_c.txtReviews, &QPlainTextEdit::textChanged, this, [this] {
        KeepWithinRoom(*m_c.txtReviews, ReviewsFieldLimit, WithCrLf(m_c.txtReviews->toPlainText()).size());
        ShowCharCounts();
    });
    ConnectFormatting();
}

void DesignerFields::ConnectFormatting() {
    // The palette is owned by this object. Each chosen colour goes to m_paletteTarget, which is
    // the question field until FormatButton opens the palette for another field.
    m_palette = new clsPalette(m_messages, this);
    m_palette->SetPalette(m_c.picPalette);
    connect(m_palette, &clsPalette::ColorChosen, this, [this](quint32 colour) {
        FormatField(*m_paletteTarget,
                    [colour](const FieldText& field) { return InsertColorTag(field, colour); });
    });
    // The loop's 0-based button index becomes 1-based for FormatButton: 4 opens the palette, 5
    // clears formatting, and the rest map to a FormatKind.
    for (int button = 0; button < 5; ++button) {
        connect(m_c.cmdQFormats[button], &QPushButton::clicked, this,
                [this, button] { FormatButton(*m_c.txtQuestion, button + 1); });
        connect(m_c.cmdRevFormats[button], &QPushButton::clicked, this,
                [this, button] { FormatButton(*m_c.txtReviews, button + 1); });
    }
    // Toolbar buttons 3 and 4 write only into the reviews field; buttons 1 and 2 act on answer D.
    connect(m_c.cmdToobarButtons[3], &QPushButton::clicked, this, [this] {
        FormatField(*m_c.txtReviews,
                    [this](const FieldText& field) { return InsertHeader(field, m_messages, &m_owner); });
    });
    connect(m_c.cmdToobarButtons[4], &QPushButton::clicked, this, [this] {
        FormatField(*m_c.txtReviews, [](const FieldText& field) { return InsertSeparator(field); });
    });
    connect(m_c.picQModeHolder, &QuestionTypeSwitch::TypeChanged, this, [this](bool trueFalse) {
        FormatField(*m_c.txtQuestion,
                    [trueFalse](const FieldText& field) { return SwitchQuestionType(field, trueFalse); });
    });
    connect(m_c.cmdToobarButtons[1], &QPushButton::clicked, this,
            [this] { ChangeAnswerD([](const FieldText& field) { return MakeStaticChoice(field); }); });
    connect(m_c.cmdToobarButtons[2], &QPushButton::clicked, this, [this] {
        const QPushButton& button = *m_c.cmdToobarButtons[2];
        // The menu opens at the button's bottom-left corner, mapped to global coordinates.
        m_c.mnuInsertAlphabets->popup(button.mapToGlobal(QPoint(0, button.height())));
    });
    const QList<QAction*> alphabets = m_c.mnuInsertAlphabets->actions();
    // Actions 1 to 4 pass their position in the menu as the numbering tag's kind, so the menu is
    // expected to hold at least four actions.
    for (int n = 1; n <= 4; ++n)
        connect(alphabets[n - 1], &QAction::triggered, this, [this, n] {
            ChangeAnswerD([n](const FieldText& field) { return InsertNumberingTag(field, n); });
        });
    connect(m_c.mnuAlphaHelp, &QAction::triggered, this,
            [this] { ShowNumberingTagsHelp(m_messages, &m_owner); });
}

// Gathers the fields for storing: the question and reviews in CR LF form, the answers as typed,
// and the correct choice from the orbs' current state.
EditFields DesignerFields::OnShow() const {
    EditFields fields;
    fields.question = WithCrLf(m_c.txtQuestion->toPlainText());
    fields.trueFalse = m_c.picQModeHolder->TrueFalse();
    for (int i = 0; i < 4; ++i)
        fields.answers[i] = m_c.txtAns[i]->text();
    fields.cIndex = m_correctChoice;
    fields.reviews = WithCrLf(m_c.txtReviews->toPlainText());
    return fields;
}

void DesignerFields::Put(const EditFields& fields) {
    // The third argument is the item's length in CR LF form, measured before the text is converted
    // to LF.
    PutFieldText(*m_c.txtQuestion, WithLf(fields.question), fields.question.size());
    PutFieldText(*m_c.txtReviews, WithLf(fields.reviews), fields.reviews.size());
    ShowChoices(fields.answers, fields.cIndex, fields.trueFalse);
}

void DesignerFields::ShowChoices(const std::array<QString, 4>& answers, qint16 correctChoice,
                                 bool trueFalse) {
    for (int i = 0; i < 4; ++i)
        PutChoice(i, answers[i]);
    MarkCorrect(correctChoice);
    m_c.picQModeHolder->SetTrueFalse(trueFalse);
}

void DesignerFields::PutChoice(int index, const QString& text) {
    PutFieldText(*m_c.txtAns[index], text, AnswerFieldLimit);
}

QString DesignerFields::Choice(int index) const {
    return m_c.txtAns[index]->text();
}

void DesignerFields::ClearAll() {
    m_c.txtQuestion->clear();
    m_c.txtReviews->clear();
    ClearChoices();
}

void DesignerFields::ClearChoices() {
    for (QLineEdit* field : m_c.txtAns)
        field->clear();
    // Clearing the choices also puts every orb out and sets the correct choice to 0.
    MarkCorrect(0);
}

void DesignerFields::MarkCorrect(qint16 choice) {
    m_correctChoice = choice;
    // Each orb's state is kept in four places: the "lit" property, its picture at the label's
    // pixel ratio, its tooltip and ControlAccess's checked flag. All four are set together on
    // every call.
    for (int orb = 1; orb <= 4; ++orb) {
        QLabel& image = *m_c.imgChoiceOrbs[orb - 1];
        const bool lit = orb == choice;
        image.setProperty("lit", lit);
        image.setPixmap(Picture(OrbPictures[lit ? 1 : 0], OrbSize, image.devicePixelRatioF()));
        image.setToolTip(lit ? " Correct answer " : " Wrong answer ");
        ControlAccess::Of(&image)->SetChecked(lit);
    }
}

void DesignerFields::ShowOrbsClickable(bool clickable) {
    for (QLabel* orb : m_c.imgChoiceOrbs)
        orb->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DesignerFields::HidePalette() {
    m_palette->Hide();
}

void DesignerFields::ShowCharCounts() {
    m_c.lblQCharCount->setText(QuestionCounterText(WithCrLf(m_c.txtQuestion->toPlainText())));
    m_c.lblCharCount->setText(ReviewsCounterText(WithCrLf(m_c.txtReviews->toPlainText())));
}

void DesignerFields::OrbPressed(int orb) {
    // Pressing the lit orb again puts it out, so a second press on choice 2 leaves no correct
    // choice. Outside edit mode, presses change nothing.
    if (m_modes->EditMode())
        MarkCorrect(m_correctChoice == orb ? 0 : qint16(orb));
}

bool DesignerFields::AnswerDTagsValid() {
    if (!m_modes->EditMode())
        return true;
    QLineEdit& field = *m_c.txtAns[3];
    const NumberingTagCheck check = CheckNumberingTags(field.text());
    if (check.valid)
        return true;
    // The faulty tag is selected before the message box opens, so it stays visible while the
    // message is up.
    field.setSelection(check.selectionStart, check.selectionLength);
    const Refusal refusal = NumberingTagRefusal(m_modes->Kind() == EditKind::Adding);
    m_messages.ShowMessage(refusal.text, refusal.icon, MsgButtons::OK, refusal.title, &m_owner);
    // The focus comes back once the message has gone.
    QTimer::singleShot(0, &field, [&field, check] {
        field.setFocus();
        field.setSelection(check.selectionStart, check.selectionLength);
    });
    return false;
}

void DesignerFields::FormatField(QPlainTextEdit& field,
                                 const std::function<FieldText(const FieldText&)>& change) {
    // The change works on the FieldText that ShownText reads, and ToWidgetText converts its
    // positions back to the widget's form.
    const FieldText shown = ToWidgetText(change(ShownText(field)));
    // The text is replaced only when it differs. A change that moves only the selection therefore
    // emits no textChanged and keeps the undo history that setPlainText would clear.
    if (shown.text != field.toPlainText())
        field.setPlainText(shown.text);
    QTextCursor cursor = field.textCursor();
    // The anchor is set first, and moving with KeepAnchor then selects from selStart forward by
    // selLength.
    cursor.setPosition(shown.selStart);
    cursor.setPosition(shown.selStart + shown.selLength, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    field.setFocus();
}

void DesignerFields::FormatButton(QPlainTextEdit& field, int button) {
    const bool question = &field == m_c.txtQuestion;
    // Button 4 only opens the palette below the field's own fourth button; the text changes later,
    // when ColorChosen fires.
    if (button == 4) {
        m_paletteTarget = &field;
        m_palette->ShowBelow(question ? *m_c.cmdQFormats[3] : *m_c.cmdRevFormats[3]);
        return;
    }
    if (button == 5) {
        const FormattedField kind = question ? FormattedField::Question : FormattedField::Reviews;
        FormatField(field, [kind](const FieldText& text) { return ClearFormatting(text, kind); });
        // Clearing the question's formatting also sets the question-type switch to not True/False.
        if (question)
            m_c.picQModeHolder->SetTrueFalse(false);
        return;
    }
    FormatField(field, [button](const FieldText& text) { return MakeFormat(text, FormatKind(button)); });
}

bool DesignerFields::TextFieldKey(QPlainTextEdit& field, const QKeyEvent& key) {
    // The modifiers must be exactly Ctrl, so a combination such as Ctrl+Shift+B falls through to
    // the edit's default handling.
    if (key.modifiers() != Qt::ControlModifier)
        return false;
    const std::map<int, FormatKind> formats = {
        {Qt::Key_B, FormatKind::Bold}, {Qt::Key_I, FormatKind::Italic}, {Qt::Key_U, FormatKind::Underline}};
    const auto format = formats.find(key.key());
    if (format == formats.end())
        return false;
    const FormatKind kind = format->second;
    FormatField(field, [kind](const FieldText& text) { return MakeFormat(text, kind); });
    return true;
}

bool DesignerFields::AnswerFieldKey(int field, const QKeyEvent& key) {
    // Up and Down move between the four answer fields. They are consumed even at the first or last
    // field, so nothing else handles them there.
    if (key.key() == Qt::Key_Up && key.modifiers() == Qt::NoModifier) {
        if (field > 0)
            m_c.txtAns[field - 1]->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_Down && key.modifiers() == Qt::NoModifier) {
        if (field < 3)
            m_c.txtAns[field + 1]->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_A && key.modifiers() == Qt::ControlModifier) {
        SelectAllText(*m_c.txtAns[field], false);
        return true;
    }
    return false;
}

void DesignerFields::QuestionClicked() {
    // Only a True/False question has an answer marker to pick up.
    if (!m_c.picQModeHolder->TrueFalse())
        return;
    const FieldText before = ShownText(*m_c.txtQuestion);
    // FormatField runs only when SelectAnswerMarker would change the text or selection, so an
    // ordinary click leaves the cursor where Qt put it.
    if (SelectAnswerMarker(before) != before)
        FormatField(*m_c.txtQuestion, [](const FieldText& field) { return SelectAnswerMarker(field); });
}

void DesignerFields::ChangeAnswerD(const std::function<FieldText(const FieldText&)>& change) {
    QLineEdit& field = *m_c.txtAns[3];
    const FieldText changed = change(ShownText(field));
    // PutChoice rewrites the whole text, so the selection or caret is set again afterwards from
    // the changed FieldText.
    PutChoice(3, changed.text);
    if (changed.selLength > 0)
        field.setSelection(changed.selStart, changed.selLength);
    else
        field.setCursorPosition(changed.selStart);
    field.setFocus();
}

bool DesignerFields::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A left press on an orb is consumed, so the label gets no other handling for it.
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int orb = 0; orb < 4; ++orb)
            if (watched == m_c.imgChoiceOrbs[orb]) {
                OrbPressed(orb + 1);
                return true;
            }
    // A press in either text field hides the palette but is not consumed, so the field still
    // handles the click.
    const bool inQuestion = watched == m_c.txtQuestion->viewport();
    if (type == QEvent::MouseButtonPress && (inQuestion || watched == m_c.txtReviews->viewport()))
        HidePalette();
    if (type == QEvent::MouseButtonRelease && inQuestion)
        QuestionClicked();
    if (type == QEvent::FocusOut && watched == m_c.txtReviews)
        HidePalette();
    if (type == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        for (QPlainTextEdit* field : {m_c.txtQuestion, m_c.txtReviews})
            if (watched == field && TextFieldKey(*field, key))
                return true;
        for (int field = 0; field < 4; ++field)
            if (watched == m_c.txtAns[field] && AnswerFieldKey(field, key))
                return true;
    }
    // Only a move to another control validates: opening a menu, or a message box taking the
    // focus, does not (that showed the message twice and blocked the menu).
    if (type == QEvent::FocusOut && watched == m_c.txtAns[3]) {
        // A rejected check consumes the focus-out, and the timer in AnswerDTagsValid then brings
        // the focus back to answer D.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            reason != Qt::ActiveWindowFocusReason && !AnswerDTagsValid())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
