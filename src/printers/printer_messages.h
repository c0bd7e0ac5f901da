#pragma once

#include <QString>

// What the user reads when a printer cannot take a job. Every text names the queue; the
// spooler's own reason, where there is one, follows in brackets.
namespace bexil::printers {

QString withReason(const QString& text, const QString& reason);

QString noPrinterChosen();
QString queueGone(const QString& queue);
QString queueStopped(const QString& queue);
QString queueRejecting(const QString& queue);
QString serverUnreachable(const QString& queue);
QString copiesOverLimit(const QString& queue, qint64 copies, int maxCopies);
QString paperUnknown(const QString& queue);
// The paper by its name and size, and the sizes the queue takes.
QString paperNotAvailable(const QString& queue, const QString& paper, const QString& size, const QString& queueSizes);
QString jobNotAccepted(const QString& queue);

}  // namespace bexil::printers
