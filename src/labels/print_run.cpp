#include "labels/print_run.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <limits>

#include "data/database.h"
#include "data/numbers.h"
#include "labels/fill_label.h"
#include "labels/label_printer.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "report/report_data.h"
#include "ui/prompts.h"

namespace bexil::labels {
namespace {

const QString kPrinting = QStringLiteral("打印进行中...");
const QString kCaption = QStringLiteral("打印提示");
const QString kTooNarrow = QStringLiteral("纸张宽度小于报表宽度,请重新选择纸张或打印机");

// Docked while the notice window is open, modal otherwise.
void tell(const QString& dockedHeading, const QString& modalHeading, const QString& message, int modalMs)
{
    ui::Prompts& p = ui::prompts();
    if (p.isNoticeOpen())
        p.showNoticeDocked(dockedHeading, message, kCaption, false, 3000);
    else
        p.showNotice(modalHeading, message, true, modalMs);
}

// Adds the print log row and returns its id.
qint64 logPrint(data::Database& db, const QString& format, double quantity)
{
    const QVariant user = db.scalar("select cuuser from 公司信息 order by id limit 1");
    db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) values (?, ?, ?, ?, ?)",
               {user, format, QDate::currentDate().toString(Qt::ISODate),
                QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), quantity});
    return db.lastInsertId();
}

// Sends the job with its print log row stored first, so that a process ended at any
// moment leaves no job in the queue without its row; a job refused takes its row back.
void printLogged(LabelRun& run, const report::Report& tpl, int copies, const QString& title, const QString& format,
                 double quantity)
{
    const qint64 row = logPrint(run.db, format, quantity);
    try {
        run.printer.print(tpl, report::ReportData::singleRow(), copies, title);
    } catch (...) {
        run.db.execute("delete from detail where id = ?", {row});
        throw;
    }
}

}  // namespace

report::Report& prepareLabel(LabelRun& run, const LabelRequest& request, QSize pageTwips)
{
    report::Report& tpl = run.templates.forListIndex(request.listIndex);
    ApplyLayoutSettings(run.db, run.iniPath, tpl, request.formatName);
    FillLabel(tpl, templateIndexFor(request.listIndex), request.fields, run.iniPath);
    tpl.width = pageTwips.width() - tpl.leftMargin;
    return tpl;
}

void PrintCurrentLabel(LabelRun& run, const LabelRequest& request)
{
    LabelPrinter& printer = run.printer;
    const QString itemNumber = request.fields.value(0);
    printer.setPortrait();
    const double q = data::leadingNumber(request.quantity);
    const qint64 copies = data::roundHalfEven(q);
    if (q == 0 || copies < 1) {
        printer.setDefaultCopies(1);
        tell(kPrinting, QString(), "打印" + itemNumber + ", 打印数量为零跳过打印！", 1000);
        return;
    }
    const int jobCopies = int(qMin<qint64>(copies, std::numeric_limits<int>::max()));
    printer.setDefaultCopies(jobCopies);

    const QSize page = printer.pageTwips();
    const report::Report& tpl = prepareLabel(run, request, page);
    if (page.width() < tpl.width) {
        const QString device = printer.deviceName();
        tell(kPrinting + " 你选择的打印机为:" + device, "你选择的打印机为:" + device, kTooNarrow, 3000);
        return;
    }
    printLogged(run, tpl, jobCopies, tpl.name + " " + itemNumber, request.logFormat, q);
    tell(kPrinting, QString(), "打印" + itemNumber + "完毕! 共" + data::formatNumber(q) + "张", 1000);
    printer.setDefaultCopies(1);
}

bool waitForIdlePrinter(LabelPrinter& printer, const StopRequested& stop)
{
    for (;;) {
        if (!ui::prompts().isNoticeOpen())
            ui::prompts().showNoticeDocked(kPrinting, QString(), kCaption, false, 3000);
        if (printer.jobCount() == 0 && printer.status() == 0)
            return true;
        QCoreApplication::processEvents();
        if (stop && stop())
            return false;
    }
}

void PrintAllLabels(LabelRun& run, int rowCount, const std::function<LabelRequest(int gridRow)>& showRow,
                    const StopRequested& stop)
{
    for (int row = 1; row < rowCount; ++row) {
        const LabelRequest request = showRow(row);
        if (!waitForIdlePrinter(run.printer, stop))
            return;
        PrintCurrentLabel(run, request);
    }
    if (ui::prompts().isNoticeOpen())
        ui::prompts().showNoticeDocked(kPrinting, QStringLiteral("打印完毕"), kCaption, true, 3000);
    else
        ui::prompts().showNotice(QString(), QStringLiteral("打印完毕"), true, 3000);
}

}  // namespace bexil::labels
