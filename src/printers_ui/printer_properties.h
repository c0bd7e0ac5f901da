#pragma once

class QPrinter;
class QWidget;

namespace bexil::printers {

enum class PropertiesResult {
    Cancelled,  // the dialog was closed without a choice
    Applied,    // the choices are the current printer's settings and its queue's defaults
    NotKept,    // the queue refused its defaults; the program still prints with the choices
};

// A printer for the standard printer dialog holding the current printer's paper,
// orientation, copies and duplex.
void loadCurrentPrinter(QPrinter& printer);

// What the user chose in a printer dialog over that printer (it may name another
// installed printer, which then becomes current): paper, orientation, copies and duplex
// as the current printer's settings and as its queue's defaults.
PropertiesResult applyPrinterChoices(const QPrinter& printer);

// The standard printer dialog "CommonDialog1" over the current printer, offering what
// the window keeps (printer, paper, orientation, copies; no duplex, since the window
// writes every orientation one-sided, no page range, file or collation), and its
// choices applied.
PropertiesResult editPrinterProperties(QWidget* parent);

}  // namespace bexil::printers
