// The Designer Page's File > Import..., Export... and Print...: questions in from other quiz
// tools, the open database out to them, and the quiz on paper or in a PDF file.
#include "frmDesign.h"

#include "Messages.h"
#include "PrintedQuizPages.h"
#include "Program.h"
#include "QuizInterchange.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextDocument>

namespace {
constexpr int ReportedNotes = 20;

QStringList FormatFilters() {
    QStringList filters;
    for (const FormatInfo& info : AllFormats())
        filters.append(FileDialogFilter(info.format));
    return filters;
}

// The format of the filter chosen, or else of the file's suffix.
std::optional<QuizFormat> FormatOf(const FileChoice& choice) {
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    for (const FormatInfo& info : AllFormats())
        if (FileDialogFilter(info.format) == choice.filter)
            return info.format;
    for (const FormatInfo& info : AllFormats())
        if (info.suffixes.contains(suffix))
            return info.format;
    return std::nullopt;
}
} // namespace

void frmDesign::ImportItems() {
    Messages& messages = m_program.services().messages;
    const std::optional<FileChoice> choice =
        messages.ChooseFile(FileDialogKind::Open, "Import Questions", FormatFilters(), this);
    if (!choice)
        return;
    const std::optional<QuizFormat> format = FormatOf(*choice);
    if (!format) {
        messages.ShowMessage("The kind of this file is not known. Choose one of the listed formats.",
                             MsgIcon::Exclamation, MsgButtons::OK, "Import", this);
        return;
    }
    const ImportResult imported = ImportQuizFile(choice->path, *format);
    if (!imported.items.isEmpty())
        SelectAddedRows(m_session->AddItems(imported.items));
    const bool failed = imported.items.isEmpty() || !imported.report.error.isEmpty();
    messages.ShowMessage(ImportSummary(imported.report, ReportedNotes),
                         failed ? MsgIcon::Exclamation : MsgIcon::Information, MsgButtons::OK, "Import",
                         this);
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
    const QuizFormat format = FormatOf(*choice).value_or(QuizFormat::Gift);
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
