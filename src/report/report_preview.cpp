/*
 * Shows a report in Qt's print preview, laying it out once in the constructor and drawing its
 * pages on demand. When the preview records its pages, paint() supplies blank ones in the right
 * number and the overlay's callback draws a page by its number; any other output gets the whole
 * report. The toolbar is cut down by finding Qt's actions by their translated text, and a caller
 * can replace what Print does.
 */
#include "report/report_preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "report/page_overlay.h"
#include "report/report_renderer.h"
#include "ui/fonts.h"

namespace bexil::report {
namespace {

// One of the actions Qt's preview puts in its toolbar, by its (translated) text.
QAction* previewAction(const QToolBar& bar, const char* text)
{
    // The context has to be Qt's own class name, under which these texts are translated; with
    // another one the English text would come back and match nothing in a translated toolbar.
    const QString wanted = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction* action : bar.actions())
        if (action->text() == wanted)
            return action;
    return nullptr;
}

// Shows a separator only between two groups of visible actions.
void tidySeparators(const QToolBar& bar)
{
    // A separator waits here until a visible action follows it. For A | | B the first separator
    // shows and the second stays hidden, as does one at either end.
    QAction* pending = nullptr;
    bool afterItem = false;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator()) {
            action->setVisible(false);
            if (afterItem && !pending)
                pending = action;
        } else if (action->isVisible()) {
            if (pending)
                pending->setVisible(true);
            pending = nullptr;
            afterItem = true;
        }
    }
}

// Print first, then zoom and paging; the orientation, the view modes and the page
// set-up go, since the program sets the paper the report is drawn for.
void compactToolbar(QToolBar& bar)
{
    for (const char* text :
         {"Portrait", "Landscape", "Show single page", "Show facing pages", "Show overview of all pages", "Page setup"})
        if (QAction* action = previewAction(bar, text))
            action->setVisible(false);
    if (QAction* print = previewAction(bar, "Print")) {
        bar.removeAction(print);
        // Read after Print is taken out, so this is another action even if Print led the bar; the
        // order becomes Print, separator, first.
        QAction* first = bar.actions().value(0);
        bar.insertAction(first, print);
        bar.insertSeparator(first);
    }
    tidySeparators(bar);
}

}  // namespace

QPageSize pageSizeFromTwips(QSize pageTwips)
{
    // A point is 20 twips: a width of 11906 twips becomes 595.3 points.
    return QPageSize(QSizeF(pageTwips.width() / 20.0, pageTwips.height() / 20.0), QPageSize::Point, QString(),
                     QPageSize::ExactMatch);
}

ReportPreview::ReportPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                             QWidget* parent)
    : QPrintPreviewDialog(parent),
      report_(report),
      data_(data),
      settings_(settings),
      layout_(layoutReport(report_, data_, settings.pageTwips))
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
    if (auto* bar = findChild<QToolBar*>())
        compactToolbar(*bar);
    if (settings.fitPageWidth)
        if (auto* fitWidth = findChild<QAction*>(QStringLiteral("fitWidthAction")))
            fitWidth->trigger();
    // The callback reads the members, not the constructor's arguments, which may be gone by the
    // time a page is drawn.
    if (auto* pages = findChild<QPrintPreviewWidget*>())
        overlay_ = PageOverlay::attach(*pages, *p, settings.pageTwips, [this](QPainter& painter, int page) {
            renderPage(painter, report_, data_, layout_, page);
        });
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paint);
}

QAction* ReportPreview::printAction() const
{
    auto* bar = findChild<QToolBar*>();
    return bar ? previewAction(*bar, "Print") : nullptr;
}

void ReportPreview::routePrint(std::function<void()> print)
{
    QAction* action = printAction();
    if (!action)
        return;
    // Connections from the button to this dialog go first, including a print routed earlier, or
    // one click would run both.
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [print = std::move(print)] { print(); });
}

void ReportPreview::paint(QPrinter* printer)
{
    QPainter painter(printer);
    // The preview records its pages as pictures: blank ones, for the overlay to draw into.
    if (overlay_ && painter.paintEngine()->type() == QPaintEngine::Picture) {
        // The painter already stands on the first page, so 3 pages take 2 newPage() calls.
        for (int i = 1; i < layout_.pageCount(); ++i)
            printer->newPage();
        return;
    }
    renderAllPages(painter, pagesOf(*printer), report_, data_, settings_.pageTwips);
}

ReportPreview* showPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                           QWidget* parent)
{
    auto* preview = new ReportPreview(report, data, settings, parent);
    if (settings.modal) {
        // The modal window must not also have WA_DeleteOnClose: exec() would then delete it before
        // the line below does.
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
