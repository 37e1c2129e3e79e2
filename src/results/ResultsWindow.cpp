/*
 * Builds the Results dialog for one quiz database and keeps its three tabs in step with a filter
 * row of taker, dates and version. Every control change runs FilterChanged, which hands the
 * attempt model the filter that Filter() reads from the controls, marks the item analysis stale
 * and refreshes the status line. The analysis and charts are read again only while the Items or
 * Charts tab is in front, and the charts widget is made the first time its tab is chosen. Export
 * builds the CSV in memory before writing the file, and Delete counts, asks, deletes and then
 * refills the taker list and the views.
 */
#include "ResultsWindow.h"

#include "AttemptTableModel.h"
#include "ContentHash.h"
#include "Messages.h"
#include "ResultsCharts.h"
#include "ResultsCsv.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {
constexpr char Title[] = "Results";
// Tab positions in the order BuildTabs adds the pages; TabShown compares currentIndex against
// them, so the addTab calls must keep this order.
enum Tab { AttemptsTab, ItemsTab, ChartsTab };

// A read-only table with one row selected at a time, no row numbers, rows a little taller than a
// line of text, and columns sized to their contents unless the caller changes a section
// afterwards.
QTableView* MakeTable(const QString& name, QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}
} // namespace

// The store is declared before the attempt model built on it, and the subject before the hash read
// from its items, so the initialiser list runs in the order it needs.
ResultsWindow::ResultsWindow(std::unique_ptr<ResultsStore> store, ResultsSubject subject, Messages& messages,
                             QWidget* parent)
    : QDialog(parent), m_store(std::move(store)), m_subject(std::move(subject)),
      m_versionHash(ItemsVersionHash(m_subject.items)), m_messages(messages),
      m_attempts(std::make_unique<AttemptTableModel>(*m_store)) {
    setObjectName("ResultsWindow");
    setWindowTitle(QStringLiteral("Results of \"%1\"").arg(m_subject.title));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(900, 600);

    auto* layout = new QVBoxLayout(this);
    auto* where = new QLabel(
        QStringLiteral("%1 \u2014 results kept in %2").arg(m_subject.fileName, m_store->Location()), this);
    where->setObjectName("lblWhere");
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    layout->addWidget(BuildFilterRow());
    BuildTabs();
    layout->addWidget(m_tabs, 1);
    layout->addWidget(BuildButtons());

    // Runs only once every widget exists: FillTakers reads the version box, and FilterChanged
    // reads the date controls, the tabs and the status label. FillTakers blocks the combo's
    // signals, so the first page of attempts comes from the explicit FilterChanged call.
    FillTakers();
    FilterChanged();
}

// The views are children deleted by the QDialog base only after the members, the models among
// them, are destroyed, so the views would otherwise be left pointing at models that no longer
// exist.
ResultsWindow::~ResultsWindow() {
    // The views let go of the models before the store under them goes.
    m_attemptView->setModel(nullptr);
    m_itemView->setModel(nullptr);
}

// The date pickers start at one month ago and today, disabled; the version box starts checked, so
// the first view shows only attempts of the items as they stand now.
QWidget* ResultsWindow::BuildFilterRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* takerLabel = new QLabel("&Taker:", row);
    m_taker = new QComboBox(row);
    m_taker->setObjectName("cboTaker");
    m_taker->setMinimumContentsLength(18);
    takerLabel->setBuddy(m_taker);
    m_datesOn = new QCheckBox("&From", row);
    m_datesOn->setObjectName("chkDates");
    m_from = new QDateEdit(QDate::currentDate().addMonths(-1), row);
    m_from->setObjectName("dtpFrom");
    auto* toLabel = new QLabel("t&o", row);
    m_to = new QDateEdit(QDate::currentDate(), row);
    m_to->setObjectName("dtpTo");
    toLabel->setBuddy(m_to);
    // Both pickers stay disabled until the From box is ticked; its toggled handler below enables
    // them together with the filter.
    for (QDateEdit* date : {m_from, m_to}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setEnabled(false);
    }
    m_thisVersion = new QCheckBox("Only this &version of the quiz", row);
    m_thisVersion->setObjectName("chkThisVersion");
    m_thisVersion->setChecked(true);
    m_thisVersion->setToolTip("Results of the questions as they stand now. Results of earlier versions of "
                              "the questions are kept apart, so that changed questions never mix.");
    layout->addWidget(takerLabel);
    layout->addWidget(m_taker);
    layout->addSpacing(12);
    layout->addWidget(m_datesOn);
    layout->addWidget(m_from);
    layout->addWidget(toLabel);
    layout->addWidget(m_to);
    layout->addSpacing(12);
    layout->addWidget(m_thisVersion);
    layout->addStretch();

    // Each control reapplies the whole filter. The version box also refills the taker list first,
    // because the list of takers is read for the current version only while that box is checked.
    connect(m_taker, &QComboBox::currentIndexChanged, this, [this] { FilterChanged(); });
    connect(m_datesOn, &QCheckBox::toggled, this, [this](bool on) {
        m_from->setEnabled(on);
        m_to->setEnabled(on);
        FilterChanged();
    });
    connect(m_from, &QDateEdit::dateChanged, this, [this] { FilterChanged(); });
    connect(m_to, &QDateEdit::dateChanged, this, [this] { FilterChanged(); });
    connect(m_thisVersion, &QCheckBox::toggled, this, [this] {
        FillTakers();
        FilterChanged();
    });
    return row;
}

void ResultsWindow::BuildTabs() {
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("tabResults");
    m_attemptView = MakeTable("tblAttempts", m_attempts.get(), m_tabs);
    // With sorting enabled, setting the indicator makes the model sort by start time, newest
    // first.
    m_attemptView->setSortingEnabled(true);
    m_attemptView->horizontalHeader()->setSortIndicator(AttemptTableModel::StartedColumn,
                                                        Qt::DescendingOrder);
    m_attemptView->horizontalHeader()->setSectionResizeMode(AttemptTableModel::TakerColumn,
                                                            QHeaderView::Stretch);
    // The question column can be resized by the user and starts at 220 pixels, while the last
    // column stretches to fill the width.
    m_itemView = MakeTable("tblItems", &m_items, m_tabs);
    m_itemView->horizontalHeader()->setSectionResizeMode(ItemAnalysisModel::QuestionColumn,
                                                         QHeaderView::Interactive);
    m_itemView->horizontalHeader()->resizeSection(ItemAnalysisModel::QuestionColumn, 220);
    m_itemView->horizontalHeader()->setStretchLastSection(true);
    m_itemView->setToolTip("Double-click an item to choose it in the Designer.");
    // The charts are made when their tab is first shown: Qt Charts takes a while to start.
    m_chartsPage = new QWidget(m_tabs);
    // The page gets an empty layout now, so TabShown can later add the charts widget to it.
    new QVBoxLayout(m_chartsPage);
    m_tabs->addTab(m_attemptView, "&Attempts");
    m_tabs->addTab(m_itemView, "&Items");
    m_tabs->addTab(m_chartsPage, "C&harts");

    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { TabShown(); });
    // Rows whose item number is not above zero emit nothing.
    connect(m_itemView, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (const int number = m_items.ItemNumberAt(index.row()); number > 0)
            emit itemChosen(number);
    });
    // The selection model exists only after MakeTable has set the model, so this connection has to
    // follow it. The taker chart is redrawn on a row change because SelectedTaker falls back to
    // the current row's taker when the combo shows All takers.
    connect(m_attemptView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowTakerChart(); });
}

QWidget* ResultsWindow::BuildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_status = new QLabel(row);
    m_status->setObjectName("lblStatus");
    // The status label takes all spare width, pushing the buttons to the right.
    layout->addWidget(m_status, 1);

    auto* exportButton = new QPushButton("&Export", row);
    exportButton->setObjectName("cmdExport");
    auto* exportMenu = new QMenu(exportButton);
    exportMenu->addAction("&Attempts as CSV...", this, [this] { ExportCsv(CsvTable::Attempts); })
        ->setObjectName("mnuExportAttempts");
    exportMenu
        ->addAction("A&nswers as CSV (one row per answer)...", this, [this] { ExportCsv(CsvTable::Answers); })
        ->setObjectName("mnuExportAnswers");
    exportMenu->addAction("&Item Analysis as CSV...", this, [this] { ExportCsv(CsvTable::Items); })
        ->setObjectName("mnuExportItems");
    exportButton->setMenu(exportMenu);

    auto* deleteButton = new QPushButton("&Delete", row);
    deleteButton->setObjectName("cmdDelete");
    auto* deleteMenu = new QMenu(deleteButton);
    QAction* deleteTaker =
        deleteMenu->addAction("Results of the Selected &Taker...", this, [this] { DeleteResults(true); });
    deleteTaker->setObjectName("mnuDeleteTaker");
    QAction* deleteAll =
        deleteMenu->addAction("&All Results of This Quiz...", this, [this] { DeleteResults(false); });
    deleteAll->setObjectName("mnuDeleteAll");
    // The taker entry is enabled afresh each time the menu opens, so it follows both the combo and
    // the current table row without listening to either.
    connect(deleteMenu, &QMenu::aboutToShow, this,
            [this, deleteTaker] { deleteTaker->setEnabled(!SelectedTaker().isEmpty()); });
    deleteButton->setMenu(deleteMenu);

    auto* close = new QPushButton("&Close", row);
    close->setObjectName("cmdClose");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(exportButton);
    layout->addWidget(deleteButton);
    layout->addWidget(close);
    return row;
}

AttemptFilter ResultsWindow::Filter() const {
    AttemptFilter filter;
    filter.databaseFile = m_subject.fileName;
    if (m_thisVersion->isChecked())
        filter.versionHash = m_versionHash;
    // Index 0 is "All takers", so only a later entry narrows the filter by name.
    if (m_taker->currentIndex() > 0)
        filter.taker = m_taker->currentText();
    if (m_datesOn->isChecked()) {
        // Whole local days, the last one included.
        filter.from = m_from->date().startOfDay().toUTC();
        // The range runs from the start of the From day to the start of the day after To, both
        // local times converted to UTC; with From and To on the same day it covers exactly that
        // one local day.
        filter.to = m_to->date().addDays(1).startOfDay().toUTC();
    }
    return filter;
}

// A taker picked in the combo comes first; otherwise the taker of the table's current row, or an
// empty string when no row is current.
QString ResultsWindow::SelectedTaker() const {
    if (m_taker->currentIndex() > 0)
        return m_taker->currentText();
    const QModelIndex current = m_attemptView->currentIndex();
    return current.isValid() ? m_attempts->AttemptAt(current.row()).taker : QString();
}

void ResultsWindow::FillTakers() {
    // The choice is remembered by name so that it survives the refill.
    const QString chosen = m_taker->currentIndex() > 0 ? m_taker->currentText() : QString();
    // The list is read for the database and, when checked, the current version only; taker and
    // dates are left out so that every name stays selectable.
    AttemptFilter filter;
    filter.databaseFile = m_subject.fileName;
    if (m_thisVersion->isChecked())
        filter.versionHash = m_versionHash;
    const ResultsOutcome<QStringList> takers = m_store->Takers(filter);
    // No currentIndexChanged fires during the rebuild, so no FilterChanged runs on a half-filled
    // list; callers run it afterwards.
    const QSignalBlocker quiet(m_taker);
    m_taker->clear();
    m_taker->addItem("All takers");
    if (takers.ok())
        m_taker->addItems(takers.value);
    // A name that is gone, or no name chosen, gives findText -1 and so index 0, All takers; a
    // failed read leaves All takers alone in the list.
    m_taker->setCurrentIndex(std::max(0, m_taker->findText(chosen)));
}

void ResultsWindow::Refresh() {
    FillTakers();
    FilterChanged();
}

void ResultsWindow::FilterChanged() {
    // The model takes the new filter before ShowStatus reads its failure and count.
    m_attempts->SetFilter(Filter());
    m_analysisStale = true;
    ShowStatus();
    TabShown();
}

void ResultsWindow::ShowStatus() {
    // A failure from the model's last read takes the status line instead of the count.
    if (const auto& failure = m_attempts->Failure()) {
        m_status->setText(failure->message);
        return;
    }
    const int count = m_attempts->TotalCount();
    // %L1 groups digits by the locale, so 1234 shows as 1,234 in an English locale.
    m_status->setText(count == 1 ? QStringLiteral("1 attempt") : QStringLiteral("%L1 attempts").arg(count));
}

void ResultsWindow::TabShown() {
    if (m_tabs->currentIndex() == ChartsTab && !m_charts) {
        m_charts = new ResultsCharts(m_chartsPage);
        m_chartsPage->layout()->setContentsMargins(0, 0, 0, 0);
        m_chartsPage->layout()->addWidget(m_charts);
        connect(m_charts, &ResultsCharts::itemChosen, this, &ResultsWindow::itemChosen);
        // The new widget is empty, so the analysis is read again even when the Items tab already
        // showed current figures.
        m_analysisStale = true;
    }
    // The Attempts tab needs no analysis, and a current one is not read twice: switching between
    // Items and Charts after one read costs nothing.
    if (m_tabs->currentIndex() == AttemptsTab || !m_analysisStale)
        return;
    ShowAnalysis();
}

void ResultsWindow::ShowAnalysis() {
    const AttemptFilter filter = Filter();
    ResultsOutcome<QList<ItemFigures>> analysis = m_store->ItemAnalysis(filter);
    const ResultsOutcome<ScoreDistribution> scores = m_store->Scores(filter);
    // Cleared before failures are checked, so a failing store shows one message per filter change
    // rather than one on every tab switch.
    m_analysisStale = false;
    if (ReportFailure(analysis.failure) || ReportFailure(scores.failure))
        return;
    m_items.Show(analysis.value, m_subject.items);
    QList<ItemFigures> figures;
    QList<int> numbers;
    // The figures and numbers are taken back from the model after Show, so the item chart follows
    // the Items table's rows and numbering.
    for (int row = 0; row < m_items.rowCount(); ++row) {
        figures.append(m_items.FiguresAt(row));
        numbers.append(m_items.ItemNumberAt(row));
    }
    if (!m_charts)
        return;
    m_charts->ShowScores(scores.value);
    m_charts->ShowItems(figures, numbers);
    ShowTakerChart();
}

// Clears the taker chart when no taker is selected; otherwise reads that taker's attempts under
// the current filter, ordered by start time, from offset 0 and at most 1000 of them.
void ResultsWindow::ShowTakerChart() {
    if (!m_charts)
        return;
    const QString taker = SelectedTaker();
    if (taker.isEmpty()) {
        m_charts->ShowTaker({}, {});
        return;
    }
    AttemptFilter filter = Filter();
    filter.taker = taker;
    // A taker's attempts of one quiz are few; a thousand is far more than a chart can show apart.
    const ResultsOutcome<QList<Attempt>> attempts =
        m_store->Attempts(filter, {AttemptColumn::Started, false}, 0, 1000);
    if (!ReportFailure(attempts.failure))
        m_charts->ShowTaker(taker, attempts.value);
}

// Returns whether there was a failure, after showing its sentence in a warning box, so callers can
// write if (ReportFailure(...)) return.
bool ResultsWindow::ReportFailure(const std::optional<ResultsFailure>& failure) {
    if (!failure)
        return false;
    m_messages.ShowMessage(failure->message, MsgIcon::Exclamation, MsgButtons::OK, Title, this);
    return true;
}

void ResultsWindow::ExportCsv(CsvTable table) {
    // Indexed by the CsvTable value, so the order must match the enum: Attempts, Answers, Items.
    static const std::array<const char*, 3> Titles{"Export Attempts", "Export Answers",
                                                   "Export Item Analysis"};
    const QString title = QString::fromLatin1(Titles[int(table)]);
    const std::optional<FileChoice> choice =
        m_messages.ChooseFile(FileDialogKind::Save, title,
                              {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")}, this);
    if (!choice)
        return;
    QString path = choice->path;
    // The suffix is added only to a name without one, and only under the CSV filter: "marks"
    // becomes "marks.csv", while "marks.txt", or any name under All files, stays as typed.
    if (QFileInfo(path).suffix().isEmpty() && choice->filter.contains(QLatin1String("*.csv")))
        path += QStringLiteral(".csv");

    // The whole CSV is built in memory before the file is touched, so a failed query returns with
    // the file at the path as it was.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    // The export uses the same filter as the views, taker, dates and version included.
    const AttemptFilter filter = Filter();
    std::optional<ResultsFailure> failure;
    switch (table) {
    case CsvTable::Attempts:
        failure = WriteAttemptsCsv(*m_store, filter, csv);
        break;
    case CsvTable::Answers:
        failure = WriteAnswersCsv(*m_store, filter, csv);
        break;
    case CsvTable::Items:
        failure = WriteItemsCsv(*m_store, filter, csv);
        break;
    }
    if (ReportFailure(failure))
        return;
    // Results name their takers: the file is the user's alone, like the results themselves.
    QString reason;
    // On failure the reason filled in by ReplaceFileWhole is shown next to the native path.
    if (!ReplaceFileWhole(path, csv.data(), &reason, FileAccess::Private)) {
        m_messages.ShowMessage(
            QStringLiteral("Could not write \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason),
            MsgIcon::Exclamation, MsgButtons::OK, title, this);
        return;
    }
    m_status->setText(QStringLiteral("Exported to %1").arg(QDir::toNativeSeparators(path)));
}

// The delete filter has only the database file and, for one taker, the name: neither the version
// box nor the dates narrow it, which is why the question says every version of the quiz.
void ResultsWindow::DeleteResults(bool onlyTaker) {
    AttemptFilter filter;
    filter.databaseFile = m_subject.fileName;
    QString whose = QStringLiteral("all results");
    if (onlyTaker) {
        filter.taker = SelectedTaker();
        // With no taker selected there is nothing to delete; the menu entry is disabled then
        // anyway.
        if (filter.taker.isEmpty())
            return;
        whose = QStringLiteral("the results of %1").arg(filter.taker);
    }
    const ResultsOutcome<int> count = m_store->CountAttempts(filter);
    if (ReportFailure(count.failure))
        return;
    // When nothing matches, a note is shown instead of the question.
    if (count.value == 0) {
        m_messages.ShowMessage(QStringLiteral("There are no results to delete."), MsgIcon::Information,
                               MsgButtons::OK, Title, this);
        return;
    }
    // For one taker with three attempts it reads: Delete the results of <name> of "<title>" (3
    // attempts, every version of the quiz)?
    const QString question =
        QStringLiteral("Delete %1 of \"%2\" (%3 %4, every version of the quiz)?\r\nThis cannot be undone.")
            .arg(whose, m_subject.title)
            .arg(count.value)
            .arg(count.value == 1 ? QStringLiteral("attempt") : QStringLiteral("attempts"));
    // No is the default button, so pressing Enter alone deletes nothing.
    if (m_messages.ShowMessage(question, MsgIcon::Question, MsgButtons::YesNo, Title, this, MsgResult::No) !=
        MsgResult::Yes)
        return;
    const ResultsOutcome<int> deleted = m_store->Delete(filter);
    if (ReportFailure(deleted.failure))
        return;
    // Refresh refills the taker list, so a taker with no attempts left drops out and the combo
    // falls back to All takers, and reloads the views.
    Refresh();
}
