#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "printers/job_history.h"
#include "printers/print_job.h"
#include "report/report_model.h"

namespace bexil::labels {

// The current printer's queue as one request reports it.
struct PrinterState {
    int jobs = 0;       // jobs queued: pending, held, processing
    int status = 0;     // the status word; 0 when idle
    int maxCopies = 0;  // the most copies a job may ask for; 0 when not reported
};

// A prepared label and how many of it one job prints.
struct LabelCopies {
    report::Report label;
    int copies = 1;
};

// What the print run and the preview use of the current printer.
class LabelPrinter {
public:
    virtual ~LabelPrinter() = default;
    virtual void setPortrait() = 0;
    virtual void setDefaultCopies(int copies) = 0;
    virtual PrinterState state() = 0;
    // The current printer's paper in its current orientation, twips.
    virtual QSize pageTwips() = 0;
    virtual QString deviceName() = 0;
    // The border of the current paper that the printer cannot print on, twips at each
    // side of the page in its current orientation: for a paper whose size comes with
    // several margins, those a job leaving blankTwips free at each edge gets (asked only
    // then). None for a thermal printer, and for a paper the printer cannot take (its job
    // is refused with the sizes).
    virtual QMargins unprintableTwips(const std::function<QMargins()>& blankTwips) = 0;
    // The resolution the current printer prints at (assumed where its queue does not say).
    virtual int dotsPerInch() = 0;
    // Sends the labels as one job of one copy and that title, each label's copies as
    // consecutive pages of the current paper, portrait and one-sided, without a dialog (so
    // that every driver prints them all); returns the spooler's answer.
    virtual printers::PrintJobResult printLabels(const QList<LabelCopies>& labels, const QString& title) = 0;
    // The jobs the spooler remembers of this user, on every queue; nullopt when it cannot be asked.
    virtual std::optional<QList<printers::SpoolerJob>> jobHistory() = 0;
    // Cancels a job that waits for a document which will never come.
    virtual void cancelJob(const printers::SpoolerJob& job) = 0;
};

}  // namespace bexil::labels
