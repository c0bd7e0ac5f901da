/*
 * Opens the preview of a single label on the current printer's page. The default copies are set
 * first, then the caller's setup step runs, and only after it is the page size read, so a paper
 * changed there counts. The label is prepared for that page and shown only if it fits; otherwise a
 * notice explains why and the result is null, which callers must expect.
 */
#include "labels/label_preview.h"

#include <limits>

#include "data/numbers.h"
#include "labels/label_printer.h"
#include "labels/print_run.h"
#include "report/report_preview.h"
#include "ui/prompts.h"

namespace bexil::labels {

report::ReportPreview* PreviewLabel(LabelRun& run, const LabelRequest& request,
                                    const std::function<void()>& showSetupWindow, QWidget* parent)
{
    LabelPrinter& printer = run.printer;
    const qint64 copies = data::leadingWholeNumber(request.quantity);
    // A quantity below 1 counts as 1. The upper bound is applied in 64 bits before the cast, so a
    // huge quantity becomes the largest int and does not wrap to a negative number.
    printer.setDefaultCopies(copies < 1 ? 1 : int(qMin<qint64>(copies, std::numeric_limits<int>::max())));
    showSetupWindow();

    const QSize page = printer.pageTwips();
    report::Report& tpl = prepareLabel(run, request, page);
    report::Section& detail = *tpl.section(3);
    // Stretches the section to the full page height, replacing the height the template came with.
    detail.height = page.height();
    const QString heading = "你选择的打印机为:" + printer.deviceName();
    // Both widths are in twips, and an equal width passes.
    if (page.width() < tpl.width) {
        ui::prompts().showNotice(heading,
                                 QString("纸张宽度%1小于报表宽度%2,请重新选择纸张或打印机").arg(page.width()).arg(tpl.width),
                                 true, 3000);
        return nullptr;
    }
    if (page.height() < detail.height) {
        ui::prompts().showNotice(
            heading, QString("纸张高度%1小于报表高度%2,请重新选择纸张或打印机").arg(page.height()).arg(detail.height),
            true, 3000);
        return nullptr;
    }
    report::PreviewSettings settings;
    settings.caption = request.formatName;
    settings.printerName = printer.deviceName();
    settings.pageTwips = page;
    settings.configurePrinter = printer.previewSetup(tpl.name);
    return report::showPreview(tpl, report::ReportData::singleRow(), settings, parent);
}

}  // namespace bexil::labels
