#pragma once
// The Results window of one database: its attempts, filtered by taker and dates and sortable;
// the item analysis; the charts; export to CSV; and deleting results after a question. It reads
// through a results store it owns and never holds more attempts than the table has shown.

#include "ItemAnalysisModel.h"
#include "QuizDatabase.h"
#include "ResultsStore.h"

#include <QDialog>
#include <memory>

class AttemptTableModel;
class Messages;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QTableView;
class ResultsCharts;

// The database whose results the window shows.
struct ResultsSubject {
    QString fileName; // without its folder, as attempts name it
    QString title;
    QList<QuizItem> items;
};

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    ResultsWindow(std::unique_ptr<ResultsStore> store, ResultsSubject subject, Messages& messages,
                  QWidget* parent);
    ~ResultsWindow() override;

    // The filter the window's controls make.
    AttemptFilter Filter() const;
    AttemptTableModel& Attempts() { return *m_attempts; }
    ItemAnalysisModel& Items() { return m_items; }

signals:
    // The user chose an item of the open database (its number, from 1) in the analysis or a chart.
    void itemChosen(int itemNumber);

private:
    QWidget* BuildFilterRow();
    void BuildTabs();
    QWidget* BuildButtons();
    void FillTakers();
    // Reads the takers and the attempts anew (after a delete).
    void Refresh();
    void FilterChanged();
    void ShowStatus();
    void TabShown();
    void ShowAnalysis();
    void ShowTakerChart();
    enum class CsvTable { Attempts, Answers, Items };
    void ExportCsv(CsvTable table);
    void DeleteResults(bool onlyTaker);
    QString SelectedTaker() const;
    bool ReportFailure(const std::optional<ResultsFailure>& failure);

    std::unique_ptr<ResultsStore> m_store;
    ResultsSubject m_subject;
    QByteArray m_versionHash;
    Messages& m_messages;
    std::unique_ptr<AttemptTableModel> m_attempts;
    ItemAnalysisModel m_items;
    bool m_analysisStale = true;

    QComboBox* m_taker = nullptr;
    QCheckBox* m_datesOn = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QCheckBox* m_thisVersion = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_attemptView = nullptr;
    QTableView* m_itemView = nullptr;
    QWidget* m_chartsPage = nullptr;
    ResultsCharts* m_charts = nullptr; // made when the charts' tab is first shown
    QLabel* m_status = nullptr;
};
