#pragma once

#include <QString>

#include "notices/notices.h"
#include "printers/cups_queue.h"
#include "printers/field_at.h"
#include "printers/printer_state.h"
#include "printers/queue_defaults.h"

class QWidget;

// The printer services. Printer defaults are the CUPS queue's job defaults, written with
// CUPS-Add-Modify-Printer: that needs an administrative right on the queue (root or the
// server's admin group); without it the writing services change nothing on the queue.
// Every service but LoadDevMode and SetDefaultPrinter works on currentPrinter().
// The window arguments are accepted for the callers' sake; CUPS shows no driver dialogs.
namespace bexil::printers {

// Portrait (landscape) and one-sided as the queue defaults and as the current printer's
// orientation and duplex; its other settings stay. Nothing happens without a current printer.
void SetPortrait(QWidget* window = nullptr);
void SetLandscape(QWidget* window = nullptr);
// The queue's default copies; the current printer is re-selected.
void SetCopies(qint16 copies, QWidget* window = nullptr);
// The queue's default copies; false only when the queue refuses the change (no right,
// unknown queue), true whenever it was accepted for processing.
bool SetDefaultCopies(qint16 copies);

// Status bits of GetPrinterStatus: 0 when the queue is idle, accepting and without errors.
enum PrinterStatusBits : qint32 {
    StatusPaused = 0x1,          // stopped (disabled)
    StatusError = 0x2,           // a state reason that is not a report or warning
    StatusPrinting = 0x400,      // processing a job
    StatusNotAvailable = 0x1000  // not accepting jobs
};
// 0 also when the queue cannot be read (no current printer, unknown queue).
qint32 GetPrinterStatus();
// The status word of a queue as the server reported it.
qint32 statusWord(const cups::QueueInfo& info);
// The queue's active jobs: pending, held and processing.
qint32 GetPrinterJobCount();

// The paper the program prints on next, by the name it has in the printer's paper list;
// the queue's defaults stay. 1 selected, 0 when there is no such printer or paper.
qint16 SelectForm(const QString& formName, QWidget* window = nullptr);
// The named paper (or, when the name is unknown, the paper of that code or a custom size
// in tenths of a millimetre) as the program's paper and the queue's default media.
// Without the right to change the queue nothing changes.
void SelectPaper(const QString& formName, qint16 paperCode, qint32 width, qint32 length);

// Opens the named printer: when the server does not know it, cache.usable = false, the
// message "打印机<name>不可用！..." and false. Otherwise cache.usable = true and, when the
// cache holds another printer's defaults (or none), reads this printer's defaults into it.
// The setup window passes printerState().devMode.
bool LoadDevMode(const QString& printerName, DevModeCache& cache, notices::Notices& notices);

// The user's effective default destination; "" when there is none.
QString DefaultPrinterName();
// Makes an installed printer the user's default destination (as lpoptions -d does).
bool SetDefaultPrinter(const QString& printerName);

}  // namespace bexil::printers
