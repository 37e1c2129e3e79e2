// The Designer Page's File > Import..., Export... and Print...: questions in from other quiz
// tools, the open database out to them, and the quiz on paper or in a PDF file.
#include "frmDesign.h"

#include "FormatDetection.h"
#include "Messages.h"
#include "PrintedQuizPages.h"
#include "Program.h"
#include "QuizInterchange.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QTextDocument>

namespace {
constexpr int ReportedNotes = 20;
// A short import never flashes a dialog; a long one shows it after this long.
constexpr int ProgressDelayMilliseconds = 1000;

QStringList FormatFilters() {
    QStringList filters;
    for (const FormatInfo& info : AllFormats())
        filters.append(FileDialogFilter(info.format));
    return filters;
}

// The filter only narrows the list; the file itself says what it is.
std::optional<QuizFormat> ImportFormatOf(const FileChoice& choice) {
    return DetectImportFileFormat(choice.path, FormatOfFilter(choice.filter));
}

// A suffix of one format ("quiz.csv") wins over the filter left selected.
QuizFormat ExportFormatOf(const FileChoice& choice) {
    return FormatOfFileName(choice.path).value_or(FormatOfFilter(choice.filter).value_or(QuizFormat::Gift));
}

void ConfigureProgress(QProgressDialog& progress) {
    progress.setObjectName("dlgImportProgress");
    progress.setWindowTitle("Import");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressDelayMilliseconds);
    // Reaching the end must not reset a Cancel pressed just before it.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
}

// The window keeps painting while an import runs, so it must not close under the import.
class CloseRefusal : public QObject {
public:
    explicit CloseRefusal(QWidget& window) : m_window(window) { m_window.installEventFilter(this); }
    ~CloseRefusal() override { m_window.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }

private:
    QWidget& m_window;
};

ImportResult ReadWithProgress(const QString& path, QuizFormat format, QProgressDialog& progress) {
    return ImportQuizFile(path, format, [&progress](int permille) {
        progress.setValue(permille);
        // Until the dialog shows, the window is still painted, but takes no input.
        if (!progress.isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    });
}
} // namespace

void frmDesign::ImportItems() {
    const UndoStep step(*this, "Import");
    Messages& messages = m_program.services().messages;
    const std::optional<FileChoice> choice = messages.ChooseFile(
        FileDialogKind::Open, "Import Questions", QStringList(AllSupportedFilter()) + FormatFilters(), this);
    if (!choice)
        return;
    const std::optional<QuizFormat> format = ImportFormatOf(*choice);
    if (!format) {
        messages.ShowMessage("The kind of this file is not known. Choose one of the listed formats.",
                             MsgIcon::Exclamation, MsgButtons::OK, "Import", this);
        return;
    }
    QProgressDialog progress("Reading the questions...", "Cancel", 0, 1000, this);
    ConfigureProgress(progress);
    const CloseRefusal busy(*this);
    ImportResult imported = ReadWithProgress(choice->path, *format, progress);
    if (imported.report.cancelled || progress.wasCanceled()) {
        imported.report = ImportReport{};
        imported.report.cancelled = true;
        progress.close();
        messages.ShowMessage(ImportSummary(imported.report), MsgIcon::Information, MsgButtons::OK, "Import",
                             this);
        return;
    }
    progress.setLabelText("Adding the questions...");
    progress.setCancelButton(nullptr);
    if (!imported.items.isEmpty())
        SelectAddedRows(m_session->AddItems(imported.items));
    progress.close();

    MessageRequest request;
    request.text =
        QString("Read as %1.\n").arg(InfoOf(*format).label) + ImportSummary(imported.report, ReportedNotes);
    // The box lists the first notes; every one is there on demand.
    if (imported.report.notes.size() > ReportedNotes)
        request.details = ImportSummary(imported.report);
    const bool failed = imported.items.isEmpty() || !imported.report.error.isEmpty();
    request.icon = failed ? MsgIcon::Exclamation : MsgIcon::Information;
    request.title = "Import";
    request.owner = this;
    messages.Ask(request);
}

void frmDesign::ExportDatabase() {
    Messages& messages = m_program.services().messages;
    if (m_session->List().IsEmpty()) {
        messages.ShowMessage("Nothing to export.", MsgIcon::Information, MsgButtons::OK, "Export", this);
        return;
    }
    const std::optional<FileChoice> choice =
        messages.ChooseFile(FileDialogKind::Save, "Export Questions", FormatFilters(), this);
    if (!choice)
        return;
    const QuizFormat format = ExportFormatOf(*choice);
    QString path = choice->path;
    const FormatInfo info = InfoOf(format);
    if (!info.suffixes.contains(QFileInfo(path).suffix().toLower()))
        path += "." + info.suffixes.first();
    const ExportReport exported = ExportQuizFile(m_program.database(), format, path);
    messages.ShowMessage(ExportSummary(exported, ReportedNotes),
                         exported.error.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation,
                         MsgButtons::OK, "Export", this);
}

void frmDesign::PrintQuiz() {
    Messages& messages = m_program.services().messages;
    if (m_session->List().IsEmpty()) {
        messages.ShowMessage("Nothing to print.", MsgIcon::Information, MsgButtons::OK, "Print", this);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_program.database().Header.Title.Trimmed());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Print Quiz");
    if (messages.ShowModal(dialog) != QDialog::Accepted)
        return;
    // Laid out on the printer's pages, so that no item is cut by a page break.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    LayOutPrintedQuiz(document, m_program.database(), QRandomGenerator::system()->bounded(1u, 1000000u),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    document.print(&printer);
}
