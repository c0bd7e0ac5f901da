/*
 * Runs the statistics commands of the main window: choosing a period, previewing and printing its
 * report, and exporting it to a workbook. The date boxes and calendars hold the choice; takePeriod
 * closes them and turns the text into a period, or tells the user and ends the command. The report
 * then goes from readPeriodReport through showReportOf to a preview, whose Print button draws the
 * same data again. The export reads its detail rows while the workbook is written. One report
 * layout is kept for the life of the object and bound anew for each period.
 */
#include "stats/stats_commands.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "core/app_context.h"
#include "main/main_window.h"
#include "printers/current_printer.h"
#include "printers/print_job.h"
#include "printers/printer_services.h"
#include "report/report_renderer.h"
#include "report_ui/report_preview.h"
#include "stats/export_queries.h"
#include "stats/period_report.h"
#include "stats/print_groups.h"
#include "stats/rpt1.h"
#include "stats/save_as_excel.h"
#include "ui/file_dialogs.h"
#include "ui/file_progress.h"
#include "ui/progress_bar.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::stats {

namespace {

// Asked for at each report, so a change of printer counts from the next one.
ReportPrinter currentReportPrinter()
{
    const printers::CurrentPrinter& p = printers::currentPrinter();
    return {p.deviceName, QSize(p.pageWidthTwips(), p.pageHeightTwips())};
}

// Blocks until the preview closes. The event loop that runs meanwhile also drives the timer of
// showReport.
void execPreview(report::ReportPreview& preview) { preview.exec(); }

// The preview's Print button: one job of every page on the current printer, named as the preview names its document.
// `beforeEveryPage` readies the rows for reading every page in turn.
void printReport(report::ReportPreview& preview, const report::ReportData& data,
                 const std::function<void()>& beforeEveryPage, QSize pageTwips, const QString& title)
{
    const report::Report& report = preview.report();
    printers::PrintJobResult job;
    try {
        // Done before the job begins and inside the try, so that a failure to prepare the rows is
        // reported without any page having been sent.
        if (beforeEveryPage)
            beforeEveryPage();
        job = printers::printPages(printers::currentPrinterJob(preview.documentName()),
                                   [&](QPainter& painter, const report::PageDevice& device) {
                                       report::renderAllPages(painter, device, report, data, pageTwips);
                                   });
    } catch (const data::DatabaseError& e) {
        // Rows are read as their pages are drawn, so the database can also fail in the middle of
        // printing. Its text then takes the place of a printer error in the message below.
        job.error = e.description();
    }
    if (!job.accepted())
        ui::prompts().message(job.error, ui::MessageIcon::Critical, title);
}

}  // namespace

StatsCommands::StatsCommands(mainwin::MainWindow& window)
    : QObject(&window),
      window_(window),
      frame3_(window.controls().datePanel),
      text6_(window.controls().startDate),
      text7_(window.controls().endDate),
      calendar1_(window.controls().startCalendar),
      calendar2_(window.controls().endCalendar),
      progress_(window.controls().progress),
      rpt1_(makeRpt1())
{
    // The steps that need a dialog or a printer are called through these members, so they can be
    // replaced after construction.
    chooseExportFile = [this](const QString& proposed) { return askExportFile(proposed); };
    reportPrinter = currentReportPrinter;
    defaultPrinterName = [] { return printers::DefaultPrinterName(); };
    runPreview = execPreview;

    connect(window.controls().report, &ui::XPButton::Click, this, &StatsCommands::toggleDatePanel);
    connect(window.controls().printReport, &ui::XPButton::Click, this, &StatsCommands::showReport);
    connect(window.controls().exportReport, &ui::XPButton::Click, this, &StatsCommands::exportPeriod);
    text6_->installEventFilter(this);
    text7_->installEventFilter(this);
    // The inner lambda holds copies of both pointers because it is called long after the
    // constructor has returned.
    const auto pick = [](QCalendarWidget* calendar, QLineEdit* box) {
        return [calendar, box](QDate day) {
            box->setText(formatDateBox(day));
            calendar->hide();
        };
    };
    connect(calendar1_, &QCalendarWidget::clicked, this, pick(calendar1_, text6_));
    connect(calendar2_, &QCalendarWidget::clicked, this, pick(calendar2_, text7_));
}

// Shows the calendar of the box that gets the focus and hides the other. Anything but text6_
// counts as the end box, so the filter must stay on these two boxes alone. The event is passed on,
// and the box still takes the focus.
bool StatsCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const bool start = watched == text6_;
        calendar1_->setVisible(start);
        calendar2_->setVisible(!start);
        (start ? calendar1_ : calendar2_)->raise();
    }
    return QObject::eventFilter(watched, event);
}

void StatsCommands::toggleDatePanel()
{
    const QDate today = QDate::currentDate();
    text6_->setText(formatDateBox(today));
    text7_->setText(formatDateBox(today));
    // Today's date is put back in both boxes whether the panel opens or closes. isHidden asks
    // about the panel itself, so the answer does not depend on the window being on screen.
    if (!frame3_->isHidden()) {
        frame3_->hide();
        return;
    }
    frame3_->show();
    frame3_->raise();
    calendar1_->setSelectedDate(today);
    calendar2_->setSelectedDate(today);
    ui::prompts().showNotice(QStringLiteral("你目前选择的打印机为:"), defaultPrinterName(), true, 2000);
}

// An empty result means that the user has already seen why, so callers just return. The panel and
// calendars close even when the dates are invalid.
std::optional<Period> StatsCommands::takePeriod()
{
    frame3_->hide();
    calendar1_->hide();
    calendar2_->hide();
    auto period = readPeriod(text6_->text(), text7_->text());
    if (!period)
        ui::prompts().showNotice(text6_->text() + QStringLiteral("--") + text7_->text(), invalidDateMessage(), true,
                                 3000);
    return period;
}

void StatsCommands::reportFailure(int number, const QString& description)
{
    ui::prompts().message(QStringLiteral("未知错误！ \r\n\r\n%1:%2 ").arg(QString::number(number), description),
                          ui::MessageIcon::Warning, window_.context().applicationTitle);
}

void StatsCommands::showReport()
{
    const auto period = takePeriod();
    if (!period)
        return;
    // Declared outside the try because the rows and the copy are used until the end of the method.
    PeriodReport read;
    try {
        read = readPeriodReport(window_.context().shared(), period->start, period->end);
    } catch (const data::DatabaseError& e) {
        reportFailure(e.code(), e.description());
        return;
    }
    // The encrypted file's copy of the period is made a part at a time while the preview
    // waits for the user, and what is left when it closes.
    QTimer idle;
    if (read.copy) {
        // Captures by reference: idle is declared after read and so is destroyed first, which
        // keeps the timer from firing into a copy that is gone.
        idle.callOnTimeout([&] {
            if (!read.copy->copyPart())
                idle.stop();
        });
        // An interval of 0 fires when no other events wait, so the parts give way to the user's
        // input.
        idle.start(0);
    }
    showReportOf(*period, read.groups, read.rows, read.beforeEveryPage);
    if (!read.copy)
        return;
    // From here finish does the rest. That is the whole copy when showReportOf returned without a
    // preview, for want of rows or of paper width.
    idle.stop();
    try {
        read.copy->finish();
    } catch (const data::DatabaseError& e) {
        reportFailure(e.code(), e.description());
    }
}

void StatsCommands::showReportOf(const Period& period, const QList<PrintGroup>& groups,
                                 std::shared_ptr<report::RowSource> rows, const std::function<void()>& beforeEveryPage)
{
    if (groups.isEmpty()) {
        ui::prompts().showNotice(period.heading(), QStringLiteral("此期间无打印记录"), true, 3000);
        return;
    }
    bindRpt1(rpt1_, period);
    const ReportPrinter printer = reportPrinter();
    // Only the width is compared. 6705 twips are about 118 mm: upright A4 with about 11906 twips
    // passes, upright A6 with about 5953 is refused.
    if (printer.pageTwips.width() < kRpt1Width) {
        ui::prompts().showNotice(QStringLiteral("你选择的打印机为:") + printer.deviceName,
                                 QStringLiteral("纸张宽度小于报表宽度,请重新选择纸张或打印机"), true, 2000);
        return;
    }
    report::PreviewSettings settings;
    settings.caption = QStringLiteral("DataReport1");
    settings.pageTwips = printer.pageTwips;
    settings.clientTwips = QSize(8115, 5475);
    settings.modal = true;
    settings.fitPageWidth = true;
    const report::ReportData data = rpt1Data(groups, std::move(rows));
    // Built after data and destroyed before it, as the preview and its print handler work on these
    // locals. This holds only while runPreview blocks until the preview is done.
    report::ReportPreview preview(rpt1_, data, settings, &window_);
    preview.setDocumentName(QStringLiteral("rpt1"));
    preview.routePrint(
        [&] { printReport(preview, data, beforeEveryPage, printer.pageTwips, window_.context().applicationTitle); });
    runPreview(preview);
}

QString StatsCommands::askExportFile(const QString& proposedPath)
{
    QFileDialog dialog(&window_, QStringLiteral("选择文件..."));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    ui::useProgramLocale(dialog);
    dialog.setNameFilters({QStringLiteral("*.xls"), QStringLiteral("*.xlsx")});
    dialog.setDefaultSuffix(QStringLiteral("xls"));
    dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // Keeps the suffix added to a bare name in step with the filter: "*.xlsx" without its first
    // two characters is "xlsx". The workbook's format follows from that suffix.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(filter.mid(2)); });
    // A cancelled dialog gives an empty path, on which exportPeriod ends without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void StatsCommands::exportPeriod()
{
    const auto period = takePeriod();
    if (!period)
        return;
    data::Database& db = window_.context().shared();
    // Must outlive SaveAsExcel, which pulls the detail rows out of it one by one through the
    // lambda below.
    ExportPeriod read;
    try {
        read = openExportPeriod(db, period->start, period->end);
    } catch (const data::DatabaseError& e) {
        reportFailure(e.code(), e.description());
        return;
    }
    if (read.summary.isEmpty()) {
        ui::prompts().showNotice(period->heading(), QStringLiteral("此期间无打印记录"), true, 3000);
        return;
    }
    const QString proposed = QDir(window_.context().paths.programFolder)
                                 .filePath(proposedExportFileName(period->startText, period->endText));
    const QString path = chooseExportFile(proposed);
    if (path.isEmpty())
        return;
    progress_->setValue(0);
    progress_->setText(ui::fileNameToFit(*progress_, path));
    progress_->show();
    // After a failure its message box is the last word: no closing notice that reads as success.
    const bool saved = SaveAsExcel(
        ExportRows{read.detail->columns(), read.detailRows, [&](data::Values& row) { return read.detail->next(row); }},
        read.summary, path, QStringLiteral("标签打印明细"), QStringLiteral("标签打印合计"), false,
        window_.context().applicationTitle, [this](int percent) {
            // Called when the whole percent changes, not for each row. Events are handled so that
            // the bar repaints, but user input is held back: a click must not start another
            // command while this one is still reading.
            progress_->setValue(percent);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    if (saved)
        ui::prompts().showNotice(path, QStringLiteral("导出完毕！"), true, 2000);
    progress_->hide();
}

// Attaching twice is harmless; a second object would connect every button again and run each
// command twice. The window owns the object as its parent.
void attachStatsCommands(mainwin::MainWindow& window)
{
    if (!statsCommands(window))
        new StatsCommands(window);
}

// Searches the direct children, where the constructor puts the object, and gives null when none is
// attached.
StatsCommands* statsCommands(mainwin::MainWindow& window)
{
    for (QObject* child : window.children())
        if (auto* commands = qobject_cast<StatsCommands*>(child))
            return commands;
    return nullptr;
}

}  // namespace bexil::stats
