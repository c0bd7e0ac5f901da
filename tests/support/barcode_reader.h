#pragma once

#include <QImage>
#include <QStringList>

namespace bexil::test {

// What zbarimg (zbar-tools) reads in an image: one entry per symbol found, its data as
// UTF-8 text; empty when it finds none.
QStringList readBarcodes(const QImage& image);
// The same for every page of a PDF, rendered by pdftoppm at 300 dpi.
QStringList readBarcodesInPdf(const QString& pdfPath);

}  // namespace bexil::test
