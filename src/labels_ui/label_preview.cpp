/*
 * Runs the setup step, prepares the label for the page then in force, and opens the preview once
 * the width, height, barcode and printable area checks have passed. The order matters, because the
 * setup window can change the printer and with it the page size and the name in the messages.
 */
#include "labels_ui/label_preview.h"

#include <limits>

#include "data/numbers.h"
#include "labels/label_barcode.h"
#include "labels/label_printer.h"
#include "labels/print_run.h"
#include "labels/printable_area.h"
#include "report_ui/report_preview.h"
#include "ui/prompts.h"

namespace bexil::labels {

report::ReportPreview* PreviewLabel(LabelRun& run, const LabelRequest& request,
                                    const std::function<void()>& showSetupWindow, QWidget* parent)
{
    LabelPrinter& printer = run.printer;
    const qint64 copies = data::leadingWholeNumber(request.record.quantity);
    // Keeps the copies within 1 to 32767: a quantity of 0 gives 1, and 40000 gives 32767.
    printer.setDefaultCopies(copies < 1 ? 1 : int(qMin<qint64>(copies, std::numeric_limits<qint16>::max())));
    showSetupWindow();

    const QSize page = printer.pageTwips();
    const report::Report& tpl = prepareLabel(run, request, page);
    const QString heading = "你选择的打印机为:" + printer.deviceName();
    if (page.width() < tpl.width) {
        ui::prompts().showNotice(
            heading, QString("纸张宽度%1小于报表宽度%2,请重新选择纸张或打印机").arg(page.width()).arg(tpl.width), true,
            3000);
        return nullptr;
    }
    if (const QString tooLow = heightRefusal(page, tpl); !tooLow.isEmpty()) {
        ui::prompts().showNotice(heading, tooLow, true, 3000);
        return nullptr;
    }
    if (const QString noBarcode = barcodeRefusal(tpl); !noBarcode.isEmpty()) {
        ui::prompts().showNotice(QString(), noBarcode, true, 3000);
        return nullptr;
    }
    // The label shown fills the page; the template keeps its own detail height, so what
    // prints later is the label as prepared for printing.
    report::Report shown = tpl;
    // A label 2000 twips high on a page of 3000 gets 1000 more in its detail section. Any shift
    // into the printable area is likewise made to this copy, not to the template.
    shown.section(3)->height += page.height() - labelHeight(tpl);
    if (!fitPrintableArea(run, request, shown, page, true))
        return nullptr;
    report::PreviewSettings settings;
    settings.caption = request.formatName;
    settings.pageTwips = page;
    // The preview is modeless and outlives this call, so its print route holds its own copies of
    // run and request.
    report::ReportPreview* preview = report::showPreview(shown, report::ReportData::singleRow(), settings, parent);
    // Its Print button prints the record as "打印当前" does, logged the same way.
    preview->routePrint([run, request]() mutable { PrintCurrentLabel(run, request); });
    return preview;
}

}  // namespace bexil::labels
