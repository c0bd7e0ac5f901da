#include "report/report_preview.h"

#include <QPainter>
#include <QPrinter>

#include "report/report_renderer.h"
#include "ui/fonts.h"

namespace bexil::report {

QPageSize pageSizeFromTwips(QSize pageTwips)
{
    return QPageSize(QSizeF(pageTwips.width() / 20.0, pageTwips.height() / 20.0), QPageSize::Point, QString(),
                     QPageSize::ExactMatch);
}

ReportPreview::ReportPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                             QWidget* parent)
    : QPrintPreviewDialog(parent), report_(report), data_(data), settings_(settings)
{
    QPrinter* p = printer();
    if (!settings.printerName.isEmpty())
        p->setPrinterName(settings.printerName);
    if (!settings.pageTwips.isEmpty())
        p->setPageLayout(QPageLayout(pageSizeFromTwips(settings.pageTwips), QPageLayout::Portrait, QMarginsF()));
    p->setFullPage(true);
    setWindowTitle(settings.caption);
    if (!settings.clientTwips.isEmpty())
        resize(ui::twipsToPixels(settings.clientTwips.width()), ui::twipsToPixels(settings.clientTwips.height()));
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paint);
}

void ReportPreview::paint(QPrinter* printer)
{
    QPainter painter(printer);
    renderAllPages(painter, *printer, report_, data_, settings_.pageTwips);
}

ReportPreview* showPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                           QWidget* parent)
{
    auto* preview = new ReportPreview(report, data, settings, parent);
    if (settings.modal) {
        preview->exec();
        delete preview;
        return nullptr;
    }
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setModal(false);
    preview->show();
    return preview;
}

}  // namespace bexil::report
