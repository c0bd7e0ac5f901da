/*
 * Gathers the pages a painter draws through the engine and closes them into one PDF. The page tree
 * and the resource dictionary get their object numbers in the constructor, because each page
 * refers to both long before their contents are known. Ending a page moves the engine's content
 * into the file and adds its page object or objects. finish() ends the last page itself and writes
 * the shared objects last, so it is called once, with no newPage() after the last page drawn.
 */
#include "printers/job_pdf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "printers/job_pdf_engine.h"

namespace bexil::printers {

using pdf::appendNumber;

namespace {

// The paper exactly (QPageLayout gives whole points), in its orientation.
QSizeF pointsOf(const QPageLayout& layout)
{
    // There are 72 points to 25.4 mm: 101.6 x 50.8 mm gives 288 x 144 points, or 144 x 288 in
    // landscape.
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    const QSizeF points = mm * (72 / 25.4);
    return layout.orientation() == QPageLayout::Landscape ? points.transposed() : points;
}

}  // namespace

// The engine holds references to file_ and fonts_, so both must stay declared before engine_, to
// be built before it and destroyed after it.
JobPdf::JobPdf(const QPageLayout& layout, int resolution)
    : pagePoints_(pointsOf(layout)),
      resolution_(resolution),
      engine_(std::make_unique<pdf::JobPdfEngine>(file_, fonts_))
{
    pagesObject_ = file_.reserve();
    resourcesObject_ = file_.reserve();
    engine_->startPage(resolution_, pagePoints_.height());
}

// Defined here, where JobPdfEngine is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
JobPdf::~JobPdf() = default;

QPaintEngine* JobPdf::paintEngine() const { return engine_.get(); }

int JobPdf::metric(PaintDeviceMetric metric) const
{
    const double inchesWide = pagePoints_.width() / 72.0;
    const double inchesHigh = pagePoints_.height() / 72.0;
    switch (metric) {
    // A width of 288 points is 4 inches, which at 203 pixels per inch gives 812.
    case PdmWidth: return int(std::lround(inchesWide * resolution_));
    case PdmHeight: return int(std::lround(inchesHigh * resolution_));
    case PdmWidthMM: return int(std::lround(inchesWide * 25.4));
    case PdmHeightMM: return int(std::lround(inchesHigh * 25.4));
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return resolution_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
}

void JobPdf::endPage()
{
    QByteArray box;
    for (const double v : {0.0, 0.0, pagePoints_.width(), pagePoints_.height()}) {
        box += ' ';
        appendNumber(box, v);
    }
    box = box.mid(1);
    const QByteArray resources = QByteArray::number(resourcesObject_) + " 0 R";
    const int content = file_.reserve();
    if (pageCopies_ == 1) {
        file_.writeStream(content, {}, engine_->takePage(), true);
    } else {
        const int form = file_.reserve();
        file_.writeStream(form, "/Type/XObject/Subtype/Form/BBox[" + box + "]/Resources " + resources,
                          engine_->takePage(), true);
        // The form's object number makes the name unique among all repeated pages in the shared
        // resources.
        const QByteArray name = "/Pg" + QByteArray::number(form);
        forms_ += name + ' ' + QByteArray::number(form) + " 0 R";
        file_.writeStream(content, {}, name + " Do", false);
    }
    const QByteArray page = "<</Type/Page/Parent " + QByteArray::number(pagesObject_) + " 0 R/MediaBox[" + box
        + "]/Resources " + resources + "/Contents " + QByteArray::number(content) + " 0 R>>";
    // With 3 copies the tree gets three page objects that share one content stream, and the count
    // grows by 3; the exchange makes the next page a single one again.
    for (int i = 0; i < pageCopies_; ++i)
        kids_ += QByteArray::number(file_.add(page)) + " 0 R ";
    pageCount_ += std::exchange(pageCopies_, 1);
}

// Holds until the current page ends, so it must come before newPage() or finish(). Values below 1
// count as 1.
void JobPdf::repeatPage(int copies) { pageCopies_ = std::max(1, copies); }

void JobPdf::newPage()
{
    endPage();
    engine_->startPage(resolution_, pagePoints_.height());
}

QByteArray JobPdf::finish(const QString& title)
{
    endPage();
    // Fonts wait for the last page, since any page may still use new glyphs.
    const QByteArray fonts = fonts_.write(file_);
    file_.write(resourcesObject_,
                "<</ProcSet[/PDF/Text/ImageC]/Font<<" + fonts + ">>/XObject<<" + engine_->imageResources() + forms_
                    + ">>>>");
    file_.write(pagesObject_,
                "<</Type/Pages/Kids[" + kids_.trimmed() + "]/Count " + QByteArray::number(pageCount_) + ">>");
    const int catalog = file_.add("<</Type/Catalog/Pages " + QByteArray::number(pagesObject_) + " 0 R>>");
    const int info = file_.add("<</Title" + pdf::textString(title) + "/Creator" + pdf::textString("bexil") + "/Producer"
                               + pdf::textString("bexil") + ">>");
    return file_.finish(catalog, info);
}

}  // namespace bexil::printers
