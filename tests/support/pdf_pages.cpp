/*
 * Turns PDF pages into 8-bit grey images with external renderers and compares such images by their
 * dark pixels. The renderers write into a temporary folder that goes when the function returns, so
 * the image is loaded before that. A renderer's non-zero exit is recorded as a test failure, but
 * the function still returns, with a null image if there is no file to load. Grey below 128 counts
 * as dark throughout.
 */
#include "support/pdf_pages.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace bexil::test {
namespace {

// One byte a pixel, so the loops here can read constScanLine(y)[x] directly as a grey value. An
// image in another format must pass through this first.
QImage grey(const QImage& image) { return image.convertToFormat(QImage::Format_Grayscale8); }

bool darkNear(const QImage& image, int x, int y)
{
    // Looks at the 3 x 3 pixels around the point, cut at the image's edges: at x = 0 only columns
    // 0 and 1 are read.
    for (int py = std::max(0, y - 1); py <= std::min(image.height() - 1, y + 1); ++py)
        for (int px = std::max(0, x - 1); px <= std::min(image.width() - 1, x + 1); ++px)
            if (image.constScanLine(py)[px] < 128)
                return true;
    return false;
}

// Dark pixels of `a`, and how many of them have no dark pixel of `b` near, within `area`.
std::pair<int, int> darkAndUnmatched(const QImage& a, const QImage& b, QSize area)
{
    int dark = 0, unmatched = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (a.constScanLine(y)[x] < 128) {
                ++dark;
                unmatched += darkNear(b, x, y) ? 0 : 1;
            }
    return {dark, unmatched};
}

}  // namespace

QImage popplerPage(const QString& pdfPath, int dpi, int page)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("page");
    // With -singlefile pdftoppm adds no page number to the name, so the result is exactly
    // page.pgm.
    const QStringList args = {"-r",    QString::number(dpi),
                              "-gray", "-singlefile",
                              "-f",    QString::number(page),
                              "-l",    QString::number(page),
                              pdfPath, out};
    EXPECT_EQ(QProcess::execute("pdftoppm", args), 0) << pdfPath.toStdString();
    return grey(QImage(out + ".pgm"));
}

QImage ghostscriptMonoPage(const QString& pdfPath, int dpi)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("page.pbm");
    const QStringList args = {"-q",
                              "-dSAFER",
                              "-dBATCH",
                              "-dNOPAUSE",
                              "-dFirstPage=1",
                              "-dLastPage=1",
                              "-sDEVICE=pbmraw",
                              "-r" + QString::number(dpi),
                              "-sOutputFile=" + out,
                              pdfPath};
    EXPECT_EQ(QProcess::execute("gs", args), 0) << pdfPath.toStdString();
    // The 1-bit file becomes grey bytes of 0 and 255, so it can be compared with a grey rendering.
    return grey(QImage(out));
}

QImage popplerMonoPage(const QString& pdfPath, int dpi)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("page");
    const QStringList args = {"-r", QString::number(dpi), "-mono", "-singlefile", "-f", "1", "-l", "1", pdfPath, out};
    EXPECT_EQ(QProcess::execute("pdftoppm", args), 0) << pdfPath.toStdString();
    return grey(QImage(out + ".pbm"));
}

int inkOf(const QImage& image)
{
    const QImage g = grey(image);
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += g.constScanLine(y)[x] < 128 ? 1 : 0;
    return n;
}

QString popplerText(const QString& pdfPath)
{
    QProcess p;
    // The "-" sends the text to standard output, so no file is needed.
    p.start("pdftotext", {pdfPath, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString keptPdf(const QByteArray& pdf, const QString& name)
{
    const QString path = outputPath(name + ".pdf");
    // Closed by its destructor on return, so the PDF is complete when the caller gets the path.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(pdf);
    return path;
}

DarkPixels compareDarkPixels(const QImage& first, const QImage& second)
{
    const QImage a = grey(first), b = grey(second);
    // Renderers round a page's size in pixels each their own way.
    EXPECT_LE(std::abs(a.width() - b.width()), 1);
    EXPECT_LE(std::abs(a.height() - b.height()), 1);
    // Only the area both images cover is compared; indexing one by the other's size could run past
    // its last row or column.
    const QSize area = a.size().boundedTo(b.size());
    DarkPixels d;
    // Both directions are needed: a stroke present only in the second image leaves the first count
    // at zero. With 200 dark pixels, 2 unmatched still agree (2 * 100 <= 200) and 3 do not.
    std::tie(d.inFirst, d.firstOnly) = darkAndUnmatched(a, b, area);
    std::tie(d.inSecond, d.secondOnly) = darkAndUnmatched(b, a, area);
    return d;
}

}  // namespace bexil::test
