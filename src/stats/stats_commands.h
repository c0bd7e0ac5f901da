#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "report/report_data.h"
#include "report/report_model.h"
#include "stats/period.h"
#include "stats/print_groups.h"

class QCalendarWidget;
class QGroupBox;
class QLineEdit;

namespace bexil::report {
class ReportPreview;
}
namespace bexil::ui {
class ProgressBar;
}
namespace bexil::mainwin {
class MainWindow;
}

namespace bexil::stats {

// The printer the report is laid out for.
struct ReportPrinter {
    QString deviceName;
    QSize pageTwips;
};

// The statistics commands of the main window: "报   表" (XPButton5) toggles the date
// panel Frame3; "打  印" (XPButton6) previews the report rpt1 of the period; "导出xls"
// (XPButton12) exports the period to a workbook. Text6/Text7 show Calendar1/Calendar2
// when they get the focus; a day chosen in a calendar goes into its box.
class StatsCommands : public QObject {
    Q_OBJECT
public:
    explicit StatsCommands(mainwin::MainWindow& window);

    void toggleDatePanel();
    void showReport();
    void exportPeriod();

    // The report with the bindings of its last run.
    const report::Report& rpt1() const { return rpt1_; }

    // The save dialog: gets the proposed full path, returns the chosen one ("" = cancel).
    std::function<QString(const QString& proposedPath)> chooseExportFile;
    // The printer the report is laid out for and checked against; the current printer.
    std::function<ReportPrinter()> reportPrinter;
    // The name shown when the date panel opens; the default printer's.
    std::function<QString()> defaultPrinterName;
    // Runs the modal preview; its Print button sends one job to the current printer.
    std::function<void(report::ReportPreview&)> runPreview;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hides the panel and the calendars and reads the period; a box without a valid
    // date gets a notice and nothing.
    std::optional<Period> takePeriod();
    // The report of the period's groups: the notices, or the preview until it is closed.
    void showReportOf(const Period& period, const QList<PrintGroup>& groups, std::shared_ptr<report::RowSource> rows,
                      const std::function<void()>& beforeEveryPage);
    QString askExportFile(const QString& proposedPath);
    void reportFailure(int number, const QString& description);

    mainwin::MainWindow& window_;
    QGroupBox* frame3_;
    QLineEdit* text6_;
    QLineEdit* text7_;
    QCalendarWidget* calendar1_;
    QCalendarWidget* calendar2_;
    ui::ProgressBar* progress_;
    report::Report rpt1_;
};

// Wires the statistics commands to the window's controls.
void attachStatsCommands(mainwin::MainWindow& window);
// The commands attached to a window; nullptr before attachStatsCommands.
StatsCommands* statsCommands(mainwin::MainWindow& window);

}  // namespace bexil::stats
