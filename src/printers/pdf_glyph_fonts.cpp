/*
 * Gives each glyph a document draws a font and a code, and writes those fonts as Type 3 fonts.
 * codeOf() only records glyphs while pages are drawn; write() then fetches their outlines as PDF
 * procedures from a cache that the documents of a thread share. Face numbers are indexes into that
 * cache, so codeOf() and write() of one document have to run on the same thread. Codes handed out
 * earlier never change, since glyphs are only appended.
 */
#include "printers/pdf_glyph_fonts.h"

#include <QPainterPath>
#include <memory>

namespace bexil::printers::pdf {
namespace {

constexpr int kUnitsPerEm = 1000;
// Code 1 of every font is an empty glyph named "m", 0.6 em wide: poppler's text
// extraction guesses the size of a Type 3 font from the width of its "m" (0.6 em being
// its idea of an average one), so the guess is the size the text was set in. Real
// glyphs take codes 2 to 255.
constexpr int kFirstGlyphCode = 2;
// Codes 2 to 255, thus 254 glyphs.
constexpr int kGlyphsPerFont = 256 - kFirstGlyphCode;
// The width of 600 is repeated at the head of the widths in DocumentFonts::write, and the two must
// agree.
constexpr char kSizeGlyph[] = "600 0 0 0 0 0 d1";

// A glyph as a Type 3 glyph procedure, in units of 1/1000 em, y up.
struct GlyphProc {
    QByteArray proc;
    double advance = 0;
    // With y up, top() is the lower edge and bottom() the upper one.
    QRectF box;
};

struct Face {
    QRawFont outlines;  // at kUnitsPerEm pixels
    QHash<quint32, GlyphProc> glyphs;
};

void appendPoint(QByteArray& out, QPointF p)
{
    // One decimal is a ten-thousandth of an em. Qt's y runs down, so it is negated.
    appendNumber(out, p.x(), 1);
    out += ' ';
    appendNumber(out, -p.y(), 1);
    out += ' ';
}

GlyphProc procOf(const QRawFont& outlines, quint32 glyph)
{
    GlyphProc g;
    // Design metrics keep the advance free of rounding to whole pixels. A font that returns no
    // advance gives a width of 0.
    const QList<QPointF> advances = outlines.advancesForGlyphIndexes({glyph}, QRawFont::UseDesignMetrics);
    g.advance = advances.isEmpty() ? 0 : advances.first().x();
    const QPainterPath path = outlines.pathForGlyph(glyph);
    const QRectF r = path.boundingRect();
    // Flipping y swaps the edges: an outline from -700 to 0 gives a box from 0 to 700. The height
    // stays positive, as united() in write() needs, and the corners come in the order d1 expects.
    g.box = QRectF(QPointF(r.left(), -r.bottom()), QPointF(r.right(), -r.top()));
    QByteArray& out = g.proc;
    appendNumber(out, g.advance, 1);
    out += " 0 ";
    for (const double v : {g.box.left(), g.box.top(), g.box.right(), g.box.bottom()}) {
        appendNumber(out, v, 1);
        out += ' ';
    }
    // d1 leaves the colour to the page, so one procedure serves text of any colour.
    out += "d1\n";
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            appendPoint(out, e);
            out += "m\n";
        } else if (e.isLineTo()) {
            appendPoint(out, e);
            out += "l\n";
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // A curve takes three path elements, two control points and the end point; skipping
            // two more keeps the control data from being read as elements of their own.
            appendPoint(out, e);
            appendPoint(out, path.elementAt(i + 1));
            appendPoint(out, path.elementAt(i + 2));
            out += "c\n";
            i += 2;
        }
    }
    out += path.fillRule() == Qt::OddEvenFill ? "f*" : "f";
    return g;
}

// The faces seen on this thread (a QRawFont belongs to the thread that made it).
class FaceCache {
public:
    int faceOf(const QRawFont& font)
    {
        // The pixel size is left out on purpose of the key's parts: all sizes of a face share one
        // set of outlines. The newlines keep adjoining names from running together.
        const QString key = font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n')
            + QString::number(font.weight()) + QLatin1Char('\n') + QString::number(int(font.style()));
        const auto known = index_.constFind(key);
        if (known != index_.constEnd())
            return *known;
        auto face = std::make_unique<Face>();
        face->outlines = font;
        // At 1000 pixels per em, path coordinates are already in the units of the glyph
        // procedures. The copy detaches here, so the caller's font keeps its size.
        face->outlines.setPixelSize(kUnitsPerEm);
        faces_.push_back(std::move(face));
        const int index = int(faces_.size()) - 1;
        index_.insert(key, index);
        return index;
    }

    // The index must come from faceOf() on this thread. The reference points into a hash that may
    // rehash when another glyph of the face is added, so use it before the next call.
    const GlyphProc& glyph(int face, quint32 glyph)
    {
        Face& f = *faces_[size_t(face)];
        auto it = f.glyphs.find(glyph);
        if (it == f.glyphs.end())
            it = f.glyphs.insert(glyph, procOf(f.outlines, glyph));
        return *it;
    }

private:
    QHash<QString, int> index_;
    std::vector<std::unique_ptr<Face>> faces_;
};

FaceCache& faces()
{
    thread_local FaceCache cache;
    return cache;
}

QByteArray toUnicodeMap(const QList<QString>& texts)
{
    QByteArray map =
        "/CIDInit/ProcSet findresource begin 12 dict begin begincmap/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)"
        "/Supplement 0>>def/CMapName/Bexil-UCS def/CMapType 2 def 1 begincodespacerange<00><FF>endcodespacerange\n";
    // Entries are collected first because their count has to stand in front of them. The first
    // glyph showing "A" gives <02><0041>; a ligature lists several characters, and a glyph without
    // text gets no entry.
    QByteArray entries;
    int count = 0;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        entries += '<' + hexDigits(i + kFirstGlyphCode, 2) + "><";
        for (const QChar c : texts[i])
            entries += hexDigits(c.unicode(), 4);
        entries += ">\n";
        ++count;
    }
    if (count > 0)
        map += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
    return map + "endcmap CMapName currentdict/CMap defineresource pop end end";
}

}  // namespace

GlyphCode DocumentFonts::codeOf(const QRawFont& font, quint32 glyph, const QString& text)
{
    const int face = faces().faceOf(font);
    // The face fills the upper 32 bits and the glyph index the lower ones, so glyphs of different
    // faces cannot collide.
    const quint64 key = quint64(face) << 32 | glyph;
    // A glyph seen before keeps its code and the text it was first given.
    if (const auto known = codes_.constFind(key); known != codes_.constEnd())
        return *known;
    int index = openFont_.value(face, -1);
    // A full font stays in the document with its codes; the face merely gets a new one to fill, so
    // its 255th glyph starts another font at code 2.
    if (index < 0 || fonts_[index].glyphs.size() == kGlyphsPerFont) {
        index = int(fonts_.size());
        fonts_.append(Font{face, {}, {}});
        openFont_.insert(face, index);
    }
    Font& f = fonts_[index];
    f.glyphs.append(glyph);
    f.texts.append(text);
    // Resource numbers start at 1, matching the /F names in write(). The size already counts the
    // new glyph, so the first gets 1 - 1 + 2 = 2.
    const GlyphCode code{index + 1, int(f.glyphs.size()) - 1 + kFirstGlyphCode};
    codes_.insert(key, code);
    return code;
}

QByteArray DocumentFonts::write(PdfFile& file) const
{
    QByteArray resources;
    for (int i = 0; i < fonts_.size(); ++i) {
        const Font& f = fonts_[i];
        const int sizeGlyph = file.reserve();
        file.writeStream(sizeGlyph, {}, kSizeGlyph, false);
        // Procedures, names and widths grow in step, the size glyph first, because the encoding
        // and the widths are plain runs of codes starting at 1.
        QByteArray procs = "/m " + QByteArray::number(sizeGlyph) + " 0 R", names = "/m", widths = " 600";
        QRectF box;
        for (int c = 0; c < f.glyphs.size(); ++c) {
            const GlyphProc& g = faces().glyph(f.face, f.glyphs[c]);
            const int proc = file.reserve();
            file.writeStream(proc, {}, g.proc, false);
            const QByteArray name = "/g" + QByteArray::number(c + kFirstGlyphCode);
            procs += name + ' ' + QByteArray::number(proc) + " 0 R";
            names += name;
            widths += ' ';
            appendNumber(widths, g.advance, 1);
            // Blank glyphs have a null box, which united() ignores.
            box = box.united(g.box);
        }
        const int toUnicode = file.reserve();
        file.writeStream(toUnicode, {}, toUnicodeMap(f.texts), true);
        QByteArray bbox;
        for (const double v : {box.left(), box.top(), box.right(), box.bottom()}) {
            appendNumber(bbox, v, 1);
            bbox += ' ';
        }
        // Three glyphs give LastChar 3 - 1 + 2 = 4 and four widths, the size glyph's included. The
        // matrix scales thousandths of an em to text space, and mid(1) drops the widths' leading
        // space.
        const int font =
            file.add("<</Type/Font/Subtype/Type3/FontBBox[" + bbox + "]/FontMatrix[0.001 0 0 0.001 0 0]/CharProcs<<"
                     + procs + ">>/Encoding<</Type/Encoding/Differences[1" + names + "]>>/FirstChar 1/LastChar "
                     + QByteArray::number(f.glyphs.size() - 1 + kFirstGlyphCode) + "/Widths[" + widths.mid(1)
                     + "]/ToUnicode " + QByteArray::number(toUnicode) + " 0 R/Resources<<>>>>");
        resources += "/F" + QByteArray::number(i + 1) + ' ' + QByteArray::number(font) + " 0 R";
    }
    return resources;
}

}  // namespace bexil::printers::pdf
