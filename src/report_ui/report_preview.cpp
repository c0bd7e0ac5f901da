/*
 * Shows a report page by page in a dialog with a toolbar. The constructor copies the report and
 * its data, lays them out and gives PagesView a callback that draws one page on request. Toolbar
 * actions change the page or zoom in PagesView, whose previewChanged signal leads back to
 * showState, so the buttons and boxes follow the view rather than the click. drawPage takes a
 * page's rows from a small cache, or builds them, and then renders. Printing is left to a function
 * handed in through routePrint.
 */
#include "report_ui/report_preview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

#include "report/report_renderer.h"
#include "report_ui/pages_view.h"
#include "report_ui/preview_icons.h"
#include "ui/fonts.h"

namespace bexil::report {
namespace {

// The texts of Qt's own print preview, as its translations give them.
QString previewText(const char* text) { return QCoreApplication::translate("QPrintPreviewDialog", text); }

// `text` must be a source string of Qt's own print preview to be translated; any other comes back
// unchanged. The object name stays the same in every language.
QAction* addPreviewAction(QToolBar& bar, const char* objectName, const char* text, PreviewIcon icon)
{
    QAction* action = bar.addAction(previewIcon(icon), previewText(text));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

// The rows of this many pages drawn last are kept: the pages in sight and a few around.
constexpr int kPagesKept = 8;

}  // namespace

// A twip is a twentieth of a point, so 11906 x 16838 twips give 595.3 x 841.9 points; dividing by
// 20.0 keeps the fraction.
QPageSize pageSizeFromTwips(QSize pageTwips)
{
    return QPageSize(QSizeF(pageTwips.width() / 20.0, pageTwips.height() / 20.0), QPageSize::Point, QString(),
                     QPageSize::ExactMatch);
}

// The layout is made from the member copies, not from the arguments, so report_ and data_ must
// stay declared before layout_.
ReportPreview::ReportPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                             QWidget* parent)
    : QDialog(parent),
      report_(report),
      data_(data),
      settings_(settings),
      layout_(layoutReport(report_, data_, settings.pageTwips)),
      records_(kPagesKept)
{
    setWindowTitle(settings.caption);
    auto* bar = new QToolBar(this);
    // Must exist before buildToolbar, which connects actions to it and reads its page count.
    pages_ = new PagesView(
        layout_.pageCount(), settings.pageTwips, [this](QPainter& painter, int page) { drawPage(painter, page); },
        this);
    buildToolbar(*bar);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(bar);
    box->addWidget(pages_);
    if (!settings.clientTwips.isEmpty())
        resize(ui::twipsToPixels(settings.clientTwips.width()), ui::twipsToPixels(settings.clientTwips.height()));
    if (settings.fitPageWidth)
        pages_->fitToWidth();
    else
        pages_->fitInView();
    connect(pages_, &PagesView::previewChanged, this, &ReportPreview::showState);
    // The signal was connected only after the first fit, so the toolbar is filled in once by hand.
    showState();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildToolbar(QToolBar& bar)
{
    print_ = addPreviewAction(bar, "printAction", "Print", PreviewIcon::Print);
    print_->setEnabled(false);
    // printJob_ is looked up at each click, so a later routePrint takes effect without a new
    // connection.
    connect(print_, &QAction::triggered, this, [this] {
        if (printJob_)
            printJob_();
    });
    bar.addSeparator();
    connect(addPreviewAction(bar, "fitWidthAction", "Fit width", PreviewIcon::FitWidth), &QAction::triggered, pages_,
            &PagesView::fitToWidth);
    connect(addPreviewAction(bar, "fitPageAction", "Fit page", PreviewIcon::FitPage), &QAction::triggered, pages_,
            &PagesView::fitInView);
    bar.addSeparator();
    zoom_ = new QComboBox(&bar);
    zoom_->setEditable(true);
    zoom_->setMinimumContentsLength(7);
    // A typed zoom is applied but does not become a new entry of the list.
    zoom_->setInsertPolicy(QComboBox::NoInsert);
    // One to four digits, one optional decimal after a point or comma, and an optional percent
    // sign: "62.5%" and "62,5" pass, "12345" does not.
    zoom_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,4}([.,]\\d)?%?")), zoom_));
    // Twice the percentage, so that 12.5 fits in a list of integers: 25 gives "12.5%", 250 gives
    // "125%".
    for (int twice : {25, 50, 100, 200, 250, 300, 400, 800, 1600})
        zoom_->addItem(previewText("%1%").arg(twice / 2.0));
    const auto takeZoom = [this] {
        QString text = zoom_->currentText();
        text.remove(QLatin1Char('%')).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double percent = text.toDouble(&ok);
        if (ok && percent > 0)
            pages_->setZoomFactor(percent / 100);
    };
    // Typed text arrives here on Enter or when the box loses focus; a choice from the list comes
    // through textActivated.
    connect(zoom_->lineEdit(), &QLineEdit::editingFinished, this, takeZoom);
    connect(zoom_, &QComboBox::textActivated, this, takeZoom);
    bar.addWidget(zoom_);
    connect(addPreviewAction(bar, "zoomInAction", "Zoom in", PreviewIcon::ZoomIn), &QAction::triggered, pages_,
            [this] { pages_->zoomIn(); });
    connect(addPreviewAction(bar, "zoomOutAction", "Zoom out", PreviewIcon::ZoomOut), &QAction::triggered, pages_,
            [this] { pages_->zoomOut(); });
    bar.addSeparator();
    first_ = addPreviewAction(bar, "firstPageAction", "First page", PreviewIcon::First);
    previous_ = addPreviewAction(bar, "prevPageAction", "Previous page", PreviewIcon::Previous);
    // The page number to go to, beside the page count.
    auto* pageBox = new QWidget(&bar);
    auto* form = new QFormLayout(pageBox);
    form->setContentsMargins(0, 0, 0, 0);
    pageNumber_ = new QLineEdit(pageBox);
    pageNumber_->setAlignment(Qt::AlignRight);
    // qMax keeps the range from being empty when the report has no pages.
    pageNumber_->setValidator(new QIntValidator(1, qMax(1, pages_->pageCount()), pageNumber_));
    // Room for one digit more than the page count has: 12 pages are measured as "999".
    const QString widest = QString(QString::number(pages_->pageCount()).size() + 1, QLatin1Char('9'));
    pageNumber_->setFixedWidth(pageNumber_->fontMetrics().horizontalAdvance(widest) + 12);
    pageTotal_ = new QLabel(QStringLiteral("/ %1").arg(pages_->pageCount()), pageBox);
    form->addRow(pageNumber_, pageTotal_);
    bar.addWidget(pageBox);
    next_ = addPreviewAction(bar, "nextPageAction", "Next page", PreviewIcon::Next);
    last_ = addPreviewAction(bar, "lastPageAction", "Last page", PreviewIcon::Last);
    connect(first_, &QAction::triggered, pages_, [this] { pages_->setCurrentPage(1); });
    // Neither step checks the range itself; showState disables the buttons on the first and last
    // page.
    connect(previous_, &QAction::triggered, pages_, [this] { pages_->setCurrentPage(pages_->currentPage() - 1); });
    connect(next_, &QAction::triggered, pages_, [this] { pages_->setCurrentPage(pages_->currentPage() + 1); });
    connect(last_, &QAction::triggered, pages_, [this] { pages_->setCurrentPage(pages_->pageCount()); });
    // With a validator set, editingFinished comes only for accepted input, so toInt gets a number
    // within the range.
    connect(pageNumber_, &QLineEdit::editingFinished, pages_,
            [this] { pages_->setCurrentPage(pageNumber_->text().toInt()); });
}

// Needs the widgets made by buildToolbar. Setting the texts here does not emit editingFinished, so
// it does not start another change of page or zoom.
void ReportPreview::showState()
{
    const int page = pages_->currentPage();
    pageNumber_->setText(QString::number(page));
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages_->pageCount());
    last_->setEnabled(page < pages_->pageCount());
    // Text being typed is left alone while the box has the focus. Otherwise the factor is shown
    // with one decimal: 0.625 as "62.5%".
    if (!zoom_->lineEdit()->hasFocus())
        zoom_->setEditText(previewText("%1%").arg(QString::number(pages_->zoomFactor() * 100, 'f', 1)));
}

void ReportPreview::routePrint(std::function<void()> print)
{
    printJob_ = std::move(print);
    // An empty function disables the button again.
    print_->setEnabled(bool(printJob_));
}

// Draws in twips, so the painter must already be scaled to them.
void ReportPreview::drawPage(QPainter& painter, int pageIndex)
{
    const Page page = layout_.page(pageIndex);
    PageRecords* records = records_.object(pageIndex);
    if (!records) {
        // A failed page is not cached, so its rows are tried again the next time it is drawn.
        try {
            records = new PageRecords(data_, page);
        } catch (const std::exception& e) {
            // The page says what it could not show instead of showing it short.
            QFont font = painter.font();
            // In twips: letters of 12 points, and below a margin of 1440, one inch, on each side.
            font.setPixelSize(240);
            painter.setFont(font);
            painter.setPen(Qt::red);
            painter.drawText(QRect(QPoint(0, 0), settings_.pageTwips).adjusted(1440, 1440, -1440, -1440),
                             Qt::TextWordWrap, QString::fromUtf8(e.what()));
            return;
        }
        // The cache owns the rows from here on. Each page costs 1 of kPagesKept, so the insert
        // drops the least recently used page and not the new one, and `records` stays valid for
        // the rendering below.
        records_.insert(pageIndex, records);
    }
    renderPage(painter, report_, data_, layout_, pageIndex, page, *records);
}

ReportPreview* showPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                           QWidget* parent)
{
    auto* preview = new ReportPreview(report, data, settings, parent);
    if (settings.modal) {
        preview->exec();
        // The parent would otherwise keep the closed dialog until its own end.
        delete preview;
        return nullptr;
    }
    // The returned pointer is valid only until the window is closed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setModal(false);
    preview->show();
    return preview;
}

}  // namespace bexil::report
