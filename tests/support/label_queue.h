#pragma once

#include <QString>

namespace bexil::test {

class TestPrinter;

// A label queue of the caller's own whose default paper is 100 x 50 mm, so that a label
// of format 3 (79 x 59 mm) prints its price; "" when the queue or its paper is missing.
// Every print re-reads the queue's defaults.
QString addLabelQueueOf100x50(TestPrinter& tp);

// Writes the field widths a shipped configuration file carries: those of the design.
void writeDesignedFieldWidths(const QString& iniPath);

}  // namespace bexil::test
