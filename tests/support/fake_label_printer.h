#pragma once

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include "labels/label_printer.h"
#include "report/report_model.h"

namespace bexil::test {

// Records what the print run asks of the printer. The printer reports busy for
// busyPolls polls after each job; with a refusal set the spooler takes no job. The job
// history is `history` (none: the spooler cannot be asked).
class FakeLabelPrinter : public labels::LabelPrinter {
public:
    void setPortrait() override { calls << "portrait"; }
    void setDefaultCopies(int copies) override { calls << QString("copies %1").arg(copies); }
    labels::PrinterState state() override
    {
        ++polls;
        return labels::PrinterState{busyLeft > 0 ? busyLeft-- : 0, 0, maxCopies};
    }
    QSize pageTwips() override { return page; }
    QString deviceName() override { return "FakeLabel"; }
    QMargins unprintableTwips(const std::function<QMargins()>&) override { return border; }
    int dotsPerInch() override { return dpi; }
    printers::PrintJobResult printLabels(const QList<labels::LabelCopies>& labels, const QString& title) override
    {
        int pages = 0;
        for (const labels::LabelCopies& l : labels)
            pages += l.copies;
        calls << QString("print labels %1 pages %2").arg(labels.size()).arg(pages);
        jobTitles << title;
        titles << QString(title).remove(QRegularExpression(" #\\d+$"));
        if (!refusal.isEmpty())
            return printers::PrintJobResult{0, refusal};
        for (const labels::LabelCopies& l : labels)
            printed << l.label;
        busyLeft = busyPolls;
        return printers::PrintJobResult{++lastJobId, {}};
    }
    std::optional<QList<printers::SpoolerJob>> jobHistory() override { return history; }
    void cancelJob(const printers::SpoolerJob& job) override { cancelled << job.id; }

    QSize page{4536, 3402};  // 80 x 60 mm
    QMargins border;         // none: a thermal printer
    int busyPolls = 0;
    int busyLeft = 0;
    int polls = 0;
    int maxCopies = 9999;
    int dpi = 203;
    int lastJobId = 0;
    QString refusal;
    QStringList calls;
    QStringList jobTitles;  // as sent, with the print log's token
    QStringList titles;     // without it
    QList<report::Report> printed;
    std::optional<QList<printers::SpoolerJob>> history;
    QList<int> cancelled;
};

}  // namespace bexil::test
