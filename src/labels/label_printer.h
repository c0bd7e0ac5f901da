#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPrinter;

namespace bexil::report {
struct Report;
struct ReportData;
}  // namespace bexil::report

namespace bexil::labels {

// What the print run and the preview use of the current printer.
class LabelPrinter {
public:
    virtual ~LabelPrinter() = default;
    virtual void setPortrait() = 0;
    virtual void setDefaultCopies(int copies) = 0;
    // Jobs queued on the current printer and its status word; both 0 when idle.
    virtual int jobCount() = 0;
    virtual int status() = 0;
    // The current printer's paper in its current orientation, twips.
    virtual QSize pageTwips() = 0;
    virtual QString deviceName() = 0;
    // Sends every page of the report as one job of that title with these copies,
    // portrait and one-sided, without a dialog; returns when the spooler has the job.
    virtual void print(const report::Report& report, const report::ReportData& data, int copies,
                       const QString& title) = 0;
    // Sets up the printer of a preview window as a job of this printer would be;
    // none: the preview uses the device name and the page size.
    virtual std::function<void(QPrinter&)> previewSetup(const QString& title)
    {
        (void)title;
        return {};
    }
};

}  // namespace bexil::labels
