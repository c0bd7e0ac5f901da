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
