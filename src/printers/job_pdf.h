#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPaintDevice>
#include <QString>
#include <memory>

#include "printers/pdf_file.h"
#include "printers/pdf_font_subsets.h"

namespace bexil::printers {

namespace pdf {
class JobPdfEngine;
}

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
class JobPdf : public QPaintDevice {
public:
    // Pages of the layout's full size (its margins are not kept: the painter starts at
    // the paper's corner), `resolution` pixels per inch.
    JobPdf(const QPageLayout& layout, int resolution);
    ~JobPdf() override;

    QPaintEngine* paintEngine() const override;
    void newPage();
    // The page being drawn comes out `copies` times in all: its content becomes one form
    // XObject that each of the pages draws, so that a copy adds to the document only its
    // page object (about 150 bytes) however much the page holds.
    void repeatPage(int copies);
    // The document with the pages drawn so far; call after the painter has ended.
    QByteArray finish(const QString& title);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    void endPage();

    QSizeF pagePoints_;
    int resolution_;
    pdf::PdfFile file_;
    pdf::DocumentFonts fonts_;
    std::unique_ptr<pdf::JobPdfEngine> engine_;
    int pagesObject_ = 0;
    int resourcesObject_ = 0;
    QByteArray kids_;
    int pageCount_ = 0;
    int pageCopies_ = 1;  // of the page being drawn
    QByteArray forms_;    // the /XObject entries of repeated pages
};

}  // namespace bexil::printers
