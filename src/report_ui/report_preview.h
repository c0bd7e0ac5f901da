#pragma once

#include <QCache>
#include <QDialog>
#include <QPageSize>
#include <QSize>
#include <functional>

#include "report/page_layout.h"
#include "report/page_records.h"
#include "report/report_data.h"
#include "report/report_model.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace bexil::report {

class PagesView;

struct PreviewSettings {
    QString caption;    // window title
    QSize pageTwips;    // the paper, in its current orientation
    QSize clientTwips;  // window size; empty: the dialog's own
    bool modal = false;
    bool fitPageWidth = false;  // opens at the page's width instead of the whole page
};

// The runtime's preview window over a copy of the report and its data taken when it
// opens, so later changes to the report do not alter what it shows. Its toolbar holds
// Print first, then zoom and paging, so that all of it fits a small window; the paper
// is the program's. The report is laid out once when the window opens; a page is drawn
// only while it is in sight, and the rows of the last pages drawn are all it keeps.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                  QWidget* parent = nullptr);
    ~ReportPreview() override;

    const Report& report() const { return report_; }
    // The toolbar's Print button: disabled until routePrint gives it its printing.
    QAction* printAction() const { return print_; }
    // Makes the Print button run `print`, so that a print from a preview goes through
    // the program's job function like every other.
    void routePrint(std::function<void()> print);
    QSize pageTwips() const { return settings_.pageTwips; }
    PagesView* pages() const { return pages_; }
    // The name the printed document takes (its job's title).
    const QString& documentName() const { return documentName_; }
    void setDocumentName(const QString& name) { documentName_ = name; }

private:
    void buildToolbar(QToolBar& bar);
    void drawPage(QPainter& painter, int pageIndex);
    // The toolbar after a change of page or zoom.
    void showState();

    Report report_;
    ReportData data_;
    PreviewSettings settings_;
    Layout layout_;
    // The rows of the pages drawn last, by page.
    QCache<int, PageRecords> records_;
    PagesView* pages_ = nullptr;
    QAction* print_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QLineEdit* pageNumber_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    std::function<void()> printJob_;
    QString documentName_;
};

// Opens the preview. Modeless: shown at once, deletes itself when closed, returned.
// Modal: returns when the window is closed, with nullptr.
ReportPreview* showPreview(const Report& report, const ReportData& data, const PreviewSettings& settings,
                           QWidget* parent = nullptr);

// The page size Qt needs for a paper of w x h twips, kept exactly (no snapping to a standard size).
QPageSize pageSizeFromTwips(QSize pageTwips);

}  // namespace bexil::report
