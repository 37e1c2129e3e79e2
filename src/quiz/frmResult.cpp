/*
 * Shows a finished run's figures in a fixed-size dialog and saves them as a text report. The
 * constructor builds every label and button. Each label gets an object name, and ShowFigures later
 * finds the labels by that name, so the names in the Build methods and in ShowFigures must match.
 * ShowResult computes the ResultFigures once, fills the labels and runs the dialog modally. Start
 * Over and Back to Main Menu call their ResultActions and then reject. The overridden done tells
 * the screen about every close that passes through it. SaveLog writes m_figures through
 * MakeStatsReport into the user data folder.
 */
#include "frmResult.h"

#include "Clock.h"
#include "DataError.h"
#include "GradeTable.h"
#include "Messages.h"
#include "Program.h"
#include "StatsReport.h"
#include "UiFont.h"
#include "WholeFile.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int WindowWidth = 430;
constexpr int WindowHeight = 450;
constexpr int Margin = 16;
constexpr int RowTop = 46;
constexpr int RowStep = 21;
constexpr int RowHeight = 20;
constexpr int PanelTop = 294;
// (430 - 32) / 3 gives 132 pixels per column, so the three columns start at 16, 148 and 280.
constexpr int ColumnWidth = (WindowWidth - 2 * Margin) / 3;

const QColor ValueColor(0, 0, 128);
const QColor ShadowColor(176, 176, 176);

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // a remark from the grade file is shown as written
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

void AddRule(QWidget* parent, int top) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // A 2-pixel sunken line from margin to margin.
    rule->setGeometry(Margin, top, WindowWidth - 2 * Margin, 2);
}

void SetTextColor(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// A large figure over its grey copy, one pixel down and right; the copy is made first so it
// lies underneath, and lets clicks through to the figure.
void AddShadowedFigure(QWidget* parent, const QString& name, const QString& shadowName, const QRect& geometry,
                       const QFont& font, const QColor& colour) {
    QLabel* shadow = AddLabel(parent, shadowName, {}, geometry.translated(1, 1), Qt::AlignCenter);
    shadow->setFont(font);
    shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColor(*shadow, ShadowColor);
    QLabel* figure = AddLabel(parent, name, {}, geometry, Qt::AlignCenter);
    figure->setFont(font);
    SetTextColor(*figure, colour);
}

} // namespace

frmResult::frmResult(Program& program, ResultActions& actions, QWidget* parent)
    : QDialog(parent), m_program(program), m_actions(actions) {
    setObjectName("frmResult");
    setWindowTitle("Test Result");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(9));
    setFixedSize(WindowWidth, WindowHeight);
    BuildStatistics();
    BuildGradePanel();
    BuildButtons();
}

void frmResult::BuildStatistics() {
    QFont heading = font();
    heading.setBold(true);
    heading.setPointSize(11);
    AddLabel(this, "lblStatistics", "Statistics", {Margin, 12, 150, 22})->setFont(heading);
    AddLabel(this, "lblDate", {}, {170, 12, WindowWidth - Margin - 170, 22},
             Qt::AlignRight | Qt::AlignVCenter);
    AddRule(this, 38);

    // Each row is a caption and the object name of its value label. The caption label is named
    // after the value label plus "Caption". Rows start at 46 and step 21, so the 11th row starts
    // at 256.
    const std::pair<const char*, const char*> rows[] = {
        {"Duration", "lblDuration"},
        {"No. of Question", "lblTotalQ"},
        {"Correct Answers", "lblCor"},
        {"Wrong Answers", "lblWro"},
        {"Questions skipped", "lblQSkipped"},
        {"Highest streak", "lblStreakHi"},
        {"Lowest streak", "lblStreakLo"},
        {"Hinting and failed", "lblHintFail"},
        {"Restarts", "lblResetCount"},
        {"Correct Answers Per Minute", "lblCAPM"},
        {"Average time spent on reviews", "lblTimeOnRev"},
    };
    int top = RowTop;
    for (const auto& [caption, valueName] : rows) {
        QLabel* captionLabel =
            AddLabel(this, QString(valueName) + "Caption", caption, {Margin + 8, top, 240, RowHeight});
        // The value column runs from x 270 to 8 pixels inside the right margin, 136 pixels wide,
        // right-aligned.
        QLabel* value = AddLabel(this, valueName, {}, {270, top, WindowWidth - Margin - 8 - 270, RowHeight},
                                 Qt::AlignRight | Qt::AlignVCenter);
        SetTextColor(*value, ValueColor);
        if (QString(valueName) == "lblCAPM")
            captionLabel->setToolTip(" CAPM ");
        // The caption is kept so that clicks on it can be told apart in eventFilter.
        if (QString(valueName) == "lblHintFail")
            m_hintFailCaption = captionLabel;
        top += RowStep;
    }
    // m_hintFailCaption is only set in the loop above, so the row list must keep its lblHintFail
    // entry.
    m_hintFailCaption->setCursor(Qt::WhatsThisCursor);
    m_hintFailCaption->installEventFilter(this);
    // After 11 rows top is 277, so the rule lies at 281, above the grade panel at 294.
    AddRule(this, top + 4);
}

void frmResult::BuildGradePanel() {
    QFont large = UiFont(24);
    large.setBold(true);
    const std::tuple<const char*, const char*, const char*, QColor> figures[] = {
        {"Score", "lblScore", "lblScoreSd", QColor(0, 0, 128)},
        {"Grade", "lblGrade", "lblGradeSd", QColor(128, 0, 0)},
        {"Genuineness", "lblDispute", "lblDisputeSd", QColor(0, 112, 0)},
    };
    int left = Margin;
    for (const auto& [caption, name, shadowName, colour] : figures) {
        AddLabel(this, QString(name) + "Caption", caption, {left, PanelTop, ColumnWidth, 18},
                 Qt::AlignCenter);
        AddShadowedFigure(this, name, shadowName, {left, PanelTop + 18, ColumnWidth, 48}, large, colour);
        left += ColumnWidth;
    }
    // The figure is looked up rather than the shadow. The shadow lets clicks through, so releases
    // land on this label.
    m_genuineness = findChild<QLabel*>("lblDispute");
    m_genuineness->setCursor(Qt::WhatsThisCursor);
    m_genuineness->installEventFilter(this);

    QFont remark = UiFont(11);
    remark.setBold(true);
    // The remark spans the full width below the three figures, at 364.
    AddShadowedFigure(this, "lblPerfect0", "lblPerfect1",
                      {Margin, PanelTop + 70, WindowWidth - 2 * Margin, 26}, remark, QColor(128, 0, 0));
}

void frmResult::BuildButtons() {
    const int top = WindowHeight - 42;
    auto* save = new QPushButton("Save log as .txt", this);
    save->setObjectName("cmdSaveText");
    save->setGeometry(Margin, top, 130, 28);
    // Only Start Over is the default button, so Enter starts over rather than saving or leaving.
    save->setAutoDefault(false);
    m_restart = new QPushButton("Start &Over", this);
    m_restart->setObjectName("cmdRestart");
    m_restart->setGeometry(WindowWidth - Margin - 250, top, 115, 28);
    m_restart->setDefault(true);
    auto* back = new QPushButton("Back to Main Menu", this);
    back->setObjectName("cmdBackMenu");
    back->setGeometry(WindowWidth - Margin - 130, top, 130, 28);
    back->setAutoDefault(false);

    connect(save, &QPushButton::clicked, this, [this] { SaveLog(); });
    // reject goes through the overridden done, so ResultClosed also follows StartOver and
    // BackToMainMenu.
    connect(m_restart, &QPushButton::clicked, this, [this] {
        m_actions.StartOver();
        reject();
    });
    connect(back, &QPushButton::clicked, this, [this] {
        m_actions.BackToMainMenu();
        reject();
    });
}

void frmResult::ShowResult(const ResultInputs& inputs) {
    const Services& services = m_program.services();
    // The grade table is read from the program's paths on every showing. The date is taken from
    // the services' clock, not the system's.
    m_figures = ComputeResultFigures(inputs, ReadGradeTable(services.paths), services.clock.Now().date());
    ShowFigures();
    // The dialog is centred on its screen's available area; with no screen it stays where it is.
    if (QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    m_restart->setFocus();
    // Runs the dialog modally through the messages service.
    services.messages.ShowModal(*this);
}

void frmResult::ShowFigures() {
    // Each figure goes to its label and, for the grade panel, also to its shadow copy, so both
    // always show the same text.
    const std::pair<const char*, const QString*> values[] = {
        {"lblDate", &m_figures.Date},
        {"lblDuration", &m_figures.Duration},
        {"lblTotalQ", &m_figures.QuestionCount},
        {"lblCor", &m_figures.Correct},
        {"lblWro", &m_figures.Wrong},
        {"lblQSkipped", &m_figures.Skipped},
        {"lblStreakHi", &m_figures.HighestStreak},
        {"lblStreakLo", &m_figures.LowestStreak},
        {"lblHintFail", &m_figures.HintFailures},
        {"lblResetCount", &m_figures.Restarts},
        {"lblCAPM", &m_figures.CAPM},
        {"lblTimeOnRev", &m_figures.TimeOnReviews},
        {"lblScore", &m_figures.Score},
        {"lblScoreSd", &m_figures.Score},
        {"lblGrade", &m_figures.Grade},
        {"lblGradeSd", &m_figures.Grade},
        {"lblDispute", &m_figures.Genuineness},
        {"lblDisputeSd", &m_figures.Genuineness},
        {"lblPerfect0", &m_figures.Remark},
        {"lblPerfect1", &m_figures.Remark},
    };
    for (const auto& [name, text] : values)
        findChild<QLabel*>(name)->setText(*text);
}

void frmResult::SaveLog() {
    const Services& services = m_program.services();
    // When no report can be made, the save fails with a not-encodable error and nothing is
    // written.
    const std::optional<StatsReport> report = MakeStatsReport(m_figures, services.clock);
    if (!report) {
        SaveFailed(ErrorNumber(DataError::NotEncodable));
        return;
    }
    const QString path = services.paths.UserData(report->FileName);
    // The question is asked only when the file exists, and any answer but Yes leaves the old file
    // and cancels the save.
    if (QFile::exists(path) &&
        services.messages.ShowMessage("File already exists. Replace?", MsgIcon::Question, MsgButtons::YesNo,
                                      "Save Log", this) != MsgResult::Yes)
        return;
    // The old report is replaced only once the new one is complete, so a failed write keeps it.
    // Results are the test-taker's own: nobody else may read them. A name that is a link out
    // of the user's folder, or not a file at all, is refused rather than followed.
    QString reason;
    if (!ReplaceFileWhole(path, report->Bytes, &reason, FileAccess::Private)) {
        // The reason filled in by ReplaceFileWhole goes into the error message.
        SaveFailed(ErrorNumber(DataError::WriteFailed), reason);
        return;
    }
    services.messages.ShowMessage(
        QString("Statistics report file has been created and saved to the folder \"%1\" under the name of "
                "\"%2\".")
            .arg(QDir::toNativeSeparators(services.paths.UserDataFolder()), report->FileName),
        MsgIcon::Information, MsgButtons::OK, "Save Log", this);
}

void frmResult::SaveFailed(int errorNumber, const QString& reason) {
    // The message uses \r\n line breaks, and the error number fills %1.
    QString text =
        QString("An error occured while executing the operation. Please report this to the author.\r\n"
                "Error Description: %1 (ESR)")
            .arg(errorNumber);
    // The system's reason on its own line, as after a failed database save.
    if (!reason.isEmpty())
        text += "\r\n" + reason;
    m_program.services().messages.ShowMessage(text, MsgIcon::Critical, MsgButtons::OK, "Error", this);
}

void frmResult::WhatsThis(const QString& text) {
    m_program.services().messages.ShowMessage(text, MsgIcon::Question, MsgButtons::OK, "What's This?", this);
}

bool frmResult::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release opens the explanation; a press does not.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_genuineness)
            WhatsThis("This is how genuine you are in answering questions without the use of the Hints.");
        else if (watched == m_hintFailCaption)
            WhatsThis("Using the 'Hint' and still failing to answer correctly.");
    }
    // The event is passed on rather than consumed, so the labels still get their usual handling.
    return QDialog::eventFilter(watched, event);
}

// The dialog is closed first, and the quiz screen hears of it afterwards, whichever button or key
// closed it.
void frmResult::done(int result) {
    QDialog::done(result);
    m_actions.ResultClosed();
}
