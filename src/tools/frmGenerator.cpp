#include "frmGenerator.h"

#include "ColorCodes.h"
#include "Helpers.h"
#include "Messages.h"
#include "Program.h"
#include "QuizGeneration.h"
#include "TProgressBar.h"
#include "ToolsDesigner.h"
#include "ToolsError.h"
#include "UiFont.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <new>

namespace {
const QString GeneratorTitle = QStringLiteral("Quiz Generator");

// QMimeData::hasText() also counts a list of files, which offers no text of its own.
bool OffersPlainText(const QMimeData& data) {
    return data.hasFormat("text/plain");
}

bool OffersText(const QMimeData& data) {
    return OffersPlainText(data) || data.hasHtml() || data.hasFormat("text/rtf") ||
           data.hasFormat("application/rtf");
}
} // namespace

frmGenerator::frmGenerator(Program& program, ToolsDesigner& designer, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program), m_designer(designer) {
    setObjectName("frmGenerator");
    setModal(true);
    setFont(UiFont(9));
    BuildControls();
}

void frmGenerator::OpenFromDesigner() {
    m_opWordDef[0]->setChecked(true);
    m_opDefWord[0]->setChecked(true);
    m_wordDef = WordDefDelimiterOf("[tab]");
    m_defWord = DefWordDelimiterOf("\\n");
    m_txtWordDef->setText("-");
    m_txtDefWord->setText("\\n\\n");
    m_txtSource->clear();
    m_stopRequested = false;
    ShowNormalForm();
    // Shown centred on the Designer again, also after the progress form moved it.
    setAttribute(Qt::WA_Moved, false);
    m_txtSource->setFocus();
    m_program.services().messages.ShowModal(*this);
}

void frmGenerator::ShowNormalForm() {
    setWindowTitle(GeneratorTitle);
    setPalette(QPalette());
    m_progressBar->hide();
    m_form->show();
    m_cmdGenerate->setDefault(true);
    // The form sets the window's size again, from what its controls need now.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

void frmGenerator::ShowProgressForm() {
    setUpdatesEnabled(false);
    m_form->hide();
    setWindowTitle("Please wait");
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQColor(m_progressBar->BackColor(), background));
    setPalette(background);
    m_progressBar->SetText("Preparing...");
    m_progressBar->move(0, 0);
    m_progressBar->show();
    m_progressBar->raise();
    m_progressBar->SetValue(0);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedSize(m_progressBar->size());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    setUpdatesEnabled(true);
    repaint();
}

QString frmGenerator::SourceText() const {
    // The box keeps its line breaks as LF; entries are separated by CR LF as typed on the desktop.
    return m_txtSource->toPlainText().replace('\n', QStringLiteral("\r\n"));
}

QLineEdit* frmGenerator::EmptyDelimiterBox() const {
    if (m_wordDef.isEmpty())
        return m_txtWordDef;
    if (m_defWord.isEmpty())
        return m_txtDefWord;
    return nullptr;
}

void frmGenerator::cmdGenerate_Click() {
    Messages& messages = m_program.services().messages;
    const QString source = SourceText();
    if (TrimBlanks(source).isEmpty()) {
        messages.ShowMessage("You haven't added any text to generate from.", MsgIcon::Information,
                             MsgButtons::OK, windowTitle(), this);
        m_txtSource->setFocus();
        return;
    }
    if (QLineEdit* box = EmptyDelimiterBox()) {
        messages.ShowMessage(
            "The Custom delimiter you chose is empty, so the text cannot be divided. Type the "
            "delimiter in its box, then click \"Custom\" again.",
            MsgIcon::Exclamation, MsgButtons::OK, windowTitle(), this);
        box->setFocus();
        return;
    }
    // Every entry is split before anything is asked or changed, so a list that cannot make a fair
    // quiz is refused while the open database is still as it was.
    std::optional<QuizGeneration> generation;
    try {
        generation.emplace(source, GeneratorDelimiters{m_wordDef, m_defWord});
    } catch (const std::bad_alloc&) {
        ShowFailure();
        return;
    }
    if (!generation->CanMakeDistinctChoices()) {
        messages.ShowMessage(TooFewWordsMessage(generation->DistinctWordCount()), MsgIcon::Exclamation,
                             MsgButtons::OK, windowTitle(), this);
        m_txtSource->setFocus();
        return;
    }
    if (m_program.document().IsModified()) {
        const MsgResult save =
            messages.ShowMessage("You haven't saved the changes made to the current database. Do you want to "
                                 "save it now?\r\nIf you "
                                 "choose NO, all your modifications will be lost.",
                                 MsgIcon::Exclamation, MsgButtons::YesNo, windowTitle(), this);
        // The author asked to keep the changes: never replace them when they did not reach the disk.
        if (save == MsgResult::Yes && !m_designer.SaveCommand())
            return;
    }
    if (!source.contains(m_defWord) || !source.contains(m_wordDef))
        messages.ShowMessage(
            "The source text you provided below does not contain one/any of your defined "
            "delimiters. If you proceed with this, you may not get the result you want and/or it "
            "may even cause an error.",
            MsgIcon::Information, MsgButtons::OK, windowTitle(), this);
    ShowProgressForm();
    Generate(*generation);
}

void frmGenerator::Generate(const QuizGeneration& generation) {
    m_designer.ClearList();
    m_designer.SetCountLabel("Question &List");
    int shownValue = -1;
    GeneratedQuiz quiz = GenerateQuiz(generation, m_program.services().random, [&](int entry, int count) {
        QCoreApplication::processEvents();
        if (m_stopRequested)
            return false;
        // Redrawn when the fill moves, at most once a pixel however long the list, and for the
        // last entry, so that the bar ends on "Generating n of n" also when it is skipped.
        const int value = ProgressValue(m_progressBar->width(), entry, count);
        if (value != shownValue || entry == count - 1) {
            m_progressBar->SetText(ProgressCaption(entry, count));
            m_progressBar->SetValue(value);
            shownValue = value;
        }
        return true;
    });
    QuizDatabase& database = m_program.database();
    database.Items = std::move(quiz.items);
    // The list takes its entries in one update at the end: one by one, a long list would be laid
    // out again after every entry.
    m_designer.AddEntries(quiz.entries);
    if (quiz.error != ToolsError::None) {
        ShowFailure();
    } else {
        m_designer.SetCountLabel(CountLabelCaption(m_designer.EntryCount()));
        if (m_designer.EntryCount() > 0)
            m_designer.SelectEntry(0);
    }
    // The items were replaced, even when the generation stopped or failed part of the way.
    m_program.document().SetModified(true);
    m_designer.EnableSave(false);
    database.Path.clear();
    for (FixedText* field : database.Header.FieldsInFileOrder())
        *field = QString();
    m_progressBar->hide();
    accept();
}

void frmGenerator::ShowFailure() {
    m_program.services().messages.ShowMessage(
        QString("An error occured while generating quiz. Please recheck the text data and make sure it is "
                "properly formatted according to the options you set.\r\n\r\nError ID: #%1\".")
            .arg(ErrorNumber(ToolsError::OutOfMemory)),
        MsgIcon::Critical, MsgButtons::OK, "Error", this);
}

void frmGenerator::reject() {
    if (m_progressBar->isVisible() && !m_stopRequested) {
        if (m_program.services().messages.ShowMessage("Stop generating quiz?", MsgIcon::Question,
                                                      MsgButtons::YesNo, windowTitle(),
                                                      this) != MsgResult::Yes)
            return;
        m_stopRequested = true;
    }
    QDialog::reject();
}

void frmGenerator::cmdHelp_Click() {
    Messages& messages = m_program.services().messages;
    messages.ShowMessage(
        "\"Word-Definition delimiter\" is a character(s) that separates an answer word from the definition "
        "(horizontally); while \"Definition-Word delimiter\" is the divider of question items "
        "(vertically).\r\n\r\n"
        "Each correct answer of a question will be set to \"Choice A\" by default, which you will be able to "
        "change "
        "later, and the rest (the other 3) will be randomly picked from the list of words/answers "
        "respectively.\r\n"
        "However, this does not mean the correct answer choice will remain on position A each time a quiz is "
        "restarted, although you can choose to do so by turning off the Shuffle Answer Choices "
        "option.\r\n\r\n"
        "Word lists made on an online flash-card service work too: open a set's Export menu, copy the "
        "exported "
        "terms and definitions (a tab between term and definition, one pair per line) and paste them here to "
        "generate a database.",
        MsgIcon::Information, MsgButtons::OK, "Help", this);
    messages.ShowMessage(
        "When you set your Definition-Word delimiter to be \"New Line\", then make sure you don't have any "
        "other "
        "\"unintended\" new lines inside certain items or they will be considered another new items (with "
        "blank/no answer choices). This usually occurs in the Definition part of an item where people add "
        "examples "
        "(e.g. or i.e.) after a new line in their very same question.\r\n"
        "If you want to do this (adding examples), instead of making new lines or using new line character, "
        "combine "
        "them into one line with a space character, and edit that later in the text editor.",
        MsgIcon::Information, MsgButtons::OK, "Common Mistakes to Avoid", this);
}

// Text and rich text are taken, as plain text that replaces the whole box; anything else is refused.
bool frmGenerator::txtSource_Drop(QEvent& event) {
    auto& drop = static_cast<QDropEvent&>(event);
    const QMimeData* data = drop.mimeData();
    if (!data || !OffersText(*data)) {
        drop.ignore();
        return true;
    }
    drop.acceptProposedAction();
    if (event.type() == QEvent::Drop && OffersPlainText(*data))
        m_txtSource->setPlainText(data->text());
    return true;
}

bool frmGenerator::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_txtSource->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop))
        return txtSource_Drop(*event);
    // Enter makes a new line in the source box.
    if (watched == m_txtSource && type == QEvent::FocusIn)
        m_cmdGenerate->setDefault(false);
    if (watched == m_txtSource && type == QEvent::FocusOut)
        m_cmdGenerate->setDefault(true);
    return QDialog::eventFilter(watched, event);
}
