#include "support/barcode_reader.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bexil::test {
namespace {

QStringList zbarimg(const QStringList& files)
{
    QProcess p;
    // --raw: the data alone, one symbol per line; exit status 4 when nothing is found.
    p.start("zbarimg", QStringList{"--quiet", "--raw"} + files);
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << "zbarimg did not run";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

QStringList readBarcodes(const QImage& image)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("image.png");
    if (!image.save(file)) {
        ADD_FAILURE() << "the image could not be saved";
        return {};
    }
    return zbarimg({file});
}

QImage oneBit(const QImage& image)
{
    QImage out(image.size(), QImage::Format_Mono);
    out.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? 1 : 0);
    return out;
}

QList<int> barRuns(const QImage& image, int y)
{
    QList<int> runs;
    bool black = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool here = qGray(image.pixel(x, y)) < 128;
        if (runs.isEmpty() && !here)
            continue;
        if (runs.isEmpty() || here != black)
            runs.append(0);
        black = here;
        ++runs.last();
    }
    if (!runs.isEmpty() && !black)
        runs.removeLast();
    return runs;
}

QStringList readBarcodesInPdf(const QString& pdfPath)
{
    QTemporaryDir dir;
    // 600 dpi, as a scanner sees a printed label: at 300 dpi the narrow bars of a long
    // item number in a small box (about 1.5 pixels a module) are smeared and zbar misses
    // one label in twenty.
    if (QProcess::execute("pdftoppm", {"-r", "600", "-png", pdfPath, dir.filePath("page")}) != 0) {
        ADD_FAILURE() << "pdftoppm failed on " << pdfPath.toStdString();
        return {};
    }
    QStringList pages;
    for (const QString& name : QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages << dir.filePath(name);
    return zbarimg(pages);
}

}  // namespace bexil::test
