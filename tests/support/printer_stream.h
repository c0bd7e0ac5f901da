#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace bexil::test {

// One label as a driver queue's printer received it: the dots it prints (8-bit grey,
// 0 where the printer puts ink, one pixel a dot) and how many times it prints them.
struct PrintedLabel {
    QImage dots;
    int copies = 1;
};

// Decodes what CUPS' drivers send to the printer: ZPL (~DG graphics and ^PQ), EPL2 (GW
// and P), the DYMO raster, and PostScript (drawn by Ghostscript at `dpi`). Empty when
// the stream is none of them or is cut short.
QList<PrintedLabel> decodePrinterStream(const QByteArray& stream, int dpi);

// Labels the printer prints from the stream, copies counted.
int printedLabelCount(const QList<PrintedLabel>& labels);

// Dots with ink.
qsizetype inkDots(const QImage& dots);

}  // namespace bexil::test
