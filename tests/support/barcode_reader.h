#pragma once

#include <QImage>
#include <QStringList>

namespace bexil::test {

// What zbarimg (zbar-tools) reads in an image: one entry per symbol found, its data as
// UTF-8 text; empty when it finds none.
QStringList readBarcodes(const QImage& image);
// The image as a thermal printer's head makes it: every pixel black or white, cut at half grey.
QImage oneBit(const QImage& image);
// The runs of equal pixels along row y, from the first black pixel to the last, as
// lengths (black, white, black, ...): the bars and spaces a scanner sees.
QList<int> barRuns(const QImage& image, int y);

// The same for every page of a PDF, rendered by pdftoppm at 600 dpi.
QStringList readBarcodesInPdf(const QString& pdfPath);

}  // namespace bexil::test
