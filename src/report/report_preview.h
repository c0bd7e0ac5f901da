#pragma once

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QSize>
#include <functional>

#include "report/page_layout.h"
#include "report/report_data.h"
#include "report/report_model.h"

class QPrinter;

namespace bexil::report {

class PageOverlay;

struct PreviewSettings {
    QString caption;      // window title
    QString printerName;  // the printer the preview prints to; empty: Qt's default
    QSize pageTwips;      // the paper, in its current orientation
    QSize clientTwips;    // window size; empty: Qt's default size
    bool modal = false;
    bool fitPageWidth = false;  // opens at the page's width instead of the whole page
};

// The runtime's preview window: Qt's print preview over a copy of the report and its
// data taken when it opens, so later changes to the report do not alter what it
// shows. Its toolbar holds only print, zoom and paging, print first, so that all of
// it fits a small window; the paper and its orientation are the program's.
// The report is laid out once when the window opens; a page is drawn only when it
// comes into sight.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                  QWidget* parent = nullptr);

    const Report& report() const { return report_; }
    // The toolbar's Print button; nullptr when the toolbar has none.
    QAction* printAction() const;
    // Makes the Print button run `print` instead of Qt's own printing, so that a print
    // from a preview goes through the program's job function like every other.
    void routePrint(std::function<void()> print);
    QSize pageTwips() const { return settings_.pageTwips; }

private:
    void paint(QPrinter* printer);

    Report report_;
    ReportData data_;
    PreviewSettings settings_;
    Layout layout_;
    PageOverlay* overlay_ = nullptr;
};

// Opens the preview. Modeless: shown at once, deletes itself when closed, returned.
// Modal: returns when the window is closed, with nullptr.
ReportPreview* showPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                           QWidget* parent = nullptr);

// The page size Qt needs for a paper of w x h twips, kept exactly (no snapping to a standard size).
QPageSize pageSizeFromTwips(QSize pageTwips);

}  // namespace bexil::report
