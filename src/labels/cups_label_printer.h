#pragma once

#include "labels/label_printer.h"

class QWidget;

namespace bexil::labels {

// The current printer of the printer services: defaults through SetPortrait and
// SetDefaultCopies, state through one Get-Printer-Attributes request, jobs through
// printPages with their copies, portrait and one-sided given explicitly, the job history
// through the configured server.
class CupsLabelPrinter : public LabelPrinter {
public:
    explicit CupsLabelPrinter(QWidget* window) : window_(window) {}

    void setPortrait() override;
    void setDefaultCopies(int copies) override;
    PrinterState state() override;
    QSize pageTwips() override;
    QString deviceName() override;
    QMargins unprintableTwips(const std::function<QMargins()>& blankTwips) override;
    int dotsPerInch() override;
    printers::PrintJobResult printLabels(const QList<LabelCopies>& labels, const QString& title) override;
    std::optional<QList<printers::SpoolerJob>> jobHistory() override;
    void cancelJob(const printers::SpoolerJob& job) override;

private:
    QWidget* window_;
};

}  // namespace bexil::labels
