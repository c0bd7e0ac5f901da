#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace bexil::test {

// A PDF's page as poppler draws it (pdftoppm), in 8-bit grey.
QImage popplerPage(const QString& pdfPath, int dpi, int page = 1);
// Page 1 as a 1-bit printer driver gets it at `dpi`: Ghostscript's pbmraw device (CUPS'
// raster path), or poppler's pdftoppm -mono; black is 0.
QImage ghostscriptMonoPage(const QString& pdfPath, int dpi);
QImage popplerMonoPage(const QString& pdfPath, int dpi);
// The dark pixels of an image (grey below half).
int inkOf(const QImage& image);
// Its text as pdftotext reads it.
QString popplerText(const QString& pdfPath);
// Writes `pdf` to the test output folder as NAME.pdf and returns the path.
QString keptPdf(const QByteArray& pdf, const QString& name);

// How two drawings of the same thing differ: the dark pixels of each with no dark
// pixel of the other within one pixel (edges fall a pixel apart between renderers),
// over the area both cover.
struct DarkPixels {
    int inFirst = 0;
    int inSecond = 0;
    int firstOnly = 0;
    int secondOnly = 0;
    // At most one dark pixel in a hundred of either has no match in the other.
    bool agree() const { return firstOnly * 100 <= inFirst && secondOnly * 100 <= inSecond; }
};
DarkPixels compareDarkPixels(const QImage& first, const QImage& second);

}  // namespace bexil::test
