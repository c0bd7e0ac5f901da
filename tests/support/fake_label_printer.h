#pragma once

#include <QList>
#include <QStringList>

#include "labels/label_printer.h"
#include "report/report_model.h"

namespace bexil::test {

// Records what the print run asks of the printer. The printer reports busy for
// busyPolls polls after each job.
class FakeLabelPrinter : public labels::LabelPrinter {
public:
    void setPortrait() override { calls << "portrait"; }
    void setDefaultCopies(int copies) override { calls << QString("copies %1").arg(copies); }
    int jobCount() override
    {
        ++polls;
        return busyLeft > 0 ? busyLeft-- : 0;
    }
    int status() override { return 0; }
    QSize pageTwips() override { return page; }
    QString deviceName() override { return "FakeLabel"; }
    void print(const report::Report& report, const report::ReportData&, int copies, const QString& title) override
    {
        calls << QString("print %1").arg(copies);
        titles << title;
        printed << report;
        busyLeft = busyPolls;
    }

    QSize page{4536, 3402};  // 80 x 60 mm
    int busyPolls = 0;
    int busyLeft = 0;
    int polls = 0;
    QStringList calls;
    QStringList titles;
    QList<report::Report> printed;
};

}  // namespace bexil::test
