#pragma once

#include "labels/label_printer.h"

class QWidget;

namespace bexil::labels {

// The current printer of the printer services: defaults through SetPortrait and
// SetDefaultCopies, state through GetPrinterJobCount and GetPrinterStatus, jobs
// through printPages with their copies, portrait and one-sided given explicitly.
class CupsLabelPrinter : public LabelPrinter {
public:
    explicit CupsLabelPrinter(QWidget* window) : window_(window) {}

    void setPortrait() override;
    void setDefaultCopies(int copies) override;
    int jobCount() override;
    int status() override;
    QSize pageTwips() override;
    QString deviceName() override;
    // Throws std::runtime_error when the job cannot be set up or submitted.
    void print(const report::Report& report, const report::ReportData& data, int copies,
               const QString& title) override;
    std::function<void(QPrinter&)> previewSetup(const QString& title) override;

private:
    QWidget* window_;
};

}  // namespace bexil::labels
