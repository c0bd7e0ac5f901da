/*
 * Collects the glyphs a document draws and embeds, for each face, a font file cut down to those
 * glyphs. use() finds the face and notes the glyph with its text; write() later cuts the subsets
 * and emits the font objects that the page resources name. Faces, glyph widths and finished
 * subsets live in a cache of the current thread and are shared by its documents. A document keeps
 * only face numbers of that cache, so use() and write() must run on the same thread.
 */
#include "printers/pdf_font_subsets.h"

#include <QCache>
#include <QtEndian>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <memory>

namespace bexil::printers::pdf {
namespace {

// PDF gives glyph widths and font metrics in thousandths of the em, so a font set to 1000 pixels
// yields them without conversion.
constexpr double kUnitsPerEm = 1000;
constexpr qsizetype kSubsetBytesKept = 32 << 20;  // of each face, deflated
constexpr int kMappingsPerBlock = 100;            // the most a CMap's bfchar block may hold

struct HbFace {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
using FacePtr = std::unique_ptr<hb_face_t, HbFace>;

// Copies the table, because the blob is released before the return; a table the face lacks gives
// an empty array.
QByteArray tableOf(hb_face_t* face, const char* tag)
{
    hb_blob_t* blob = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    QByteArray bytes(data, qsizetype(length));
    hb_blob_destroy(blob);
    return bytes;
}

// The face of the font file Qt drew `font` from (fontconfig knows the files of a family;
// a collection's faces have an index): the one whose 'head' table is the font's.
FacePtr fileFaceOf(const QRawFont& font)
{
    // The 'head' table carries a checksum over the whole font, so it tells the styles of a family
    // apart although the search below asks for the family alone.
    const QByteArray head = font.fontTable("head");
    if (head.isEmpty())
        return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.familyName().toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* files = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FacePtr found;
    for (int i = 0; files && i < files->nfont && !found; ++i) {
        // The path belongs to the font set, which therefore has to stay alive until the loop is
        // done.
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(files->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcPatternGetInteger(files->fonts[i], FC_INDEX, 0, &index);
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(path));
        if (!blob)
            continue;
        FacePtr face(hb_face_create(blob, unsigned(index)));
        // The face holds its own reference to the blob, so only ours ends here.
        hb_blob_destroy(blob);
        if (tableOf(face.get(), "head") == head)
            found = std::move(face);
    }
    if (files)
        FcFontSetDestroy(files);
    return found;
}

// A PostScript name for the font's BaseFont: its own, else the family's letters.
QByteArray postScriptNameOf(hb_face_t* face, const QRawFont& font)
{
    char name[64] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    QByteArray out;
    // The family name steps in only when the face has no PostScript name. Spaces and signs such as
    // "/" or "(" would end or break a PDF name, so "Noto Sans" becomes "NotoSans".
    for (const char c : QByteArray(name).isEmpty() ? font.familyName().toLatin1() : QByteArray(name))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            out += c;
    return out.isEmpty() ? QByteArray("Font") : out;
}

// A face that can be embedded, and what its fonts' dictionaries say of it.
struct Face {
    FacePtr source;  // preprocessed for fast subsetting
    bool cff = false;
    QByteArray name;
    QByteArray descriptor;  // the FontDescriptor's entries but the font file
    QRawFont metrics;       // at kUnitsPerEm pixels
    QHash<quint32, double> widths;
    QList<hb_tag_t> dropped;  // the tables a subset leaves out
    struct Subset {
        QByteArray packed;  // the font file, deflated
        // The size before deflating, which a TrueType font file states as /Length1.
        qsizetype length = 0;
    };
    QCache<QByteArray, Subset> subsets{kSubsetBytesKept};  // by glyph list

    // Asks Qt once per glyph and keeps the answer for later documents; a glyph without an advance
    // gets 0.
    double widthOf(quint32 glyph)
    {
        auto it = widths.constFind(glyph);
        if (it == widths.constEnd()) {
            const QList<QPointF> a = metrics.advancesForGlyphIndexes({glyph}, QRawFont::UseDesignMetrics);
            it = widths.insert(glyph, a.isEmpty() ? 0 : a.first().x());
        }
        return *it;
    }
};

// The tables a PDF reader uses of an embedded font: the outlines and their metrics.
bool keptInSubset(hb_tag_t tag, bool cff)
{
    // 'cmap' is not among the kept tables: text addresses glyphs by index, so no character lookup
    // takes place in the embedded file.
    for (const char* kept : {"head", "hhea", "hmtx", "maxp"})
        if (tag == hb_tag_from_string(kept, 4))
            return true;
    if (cff)
        return tag == hb_tag_from_string("CFF ", 4);
    return tag == hb_tag_from_string("glyf", 4) || tag == hb_tag_from_string("loca", 4);
}

std::unique_ptr<Face> embeddableFace(const QRawFont& font)
{
    FacePtr file = fileFaceOf(font);
    if (!file)
        return nullptr;
    auto face = std::make_unique<Face>();
    // TrueType outlines win when a face has both kinds; with neither there is nothing to embed and
    // the result is null.
    const bool glyf = !tableOf(file.get(), "glyf").isEmpty();
    face->cff = !glyf && !tableOf(file.get(), "CFF ").isEmpty();
    if (!glyf && !face->cff)
        return nullptr;
    face->name = postScriptNameOf(file.get(), font);
    face->metrics = font;
    face->metrics.setPixelSize(kUnitsPerEm);
    const QByteArray head = tableOf(file.get(), "head");
    // With 2048 units per em a box edge of -512 becomes -250. The lower bound of 1 keeps the
    // division valid.
    const double scale = kUnitsPerEm / std::max(1u, hb_face_get_upem(file.get()));
    QByteArray box;
    // The four edges of the font's box are signed 16-bit big-endian values at offsets 36 to 42, so
    // the last read needs 44 bytes.
    for (int offset = 36; offset <= 42 && head.size() >= 44; offset += 2) {
        appendNumber(box, qFromBigEndian<qint16>(head.constData() + offset) * scale, 0);
        box += ' ';
    }
    QByteArray& d = face->descriptor;
    d = "/Flags 4/FontBBox[" + box.trimmed() + "]/ItalicAngle 0/Ascent ";
    appendNumber(d, face->metrics.ascent(), 0);
    d += "/Descent ";
    // Qt gives the descent as a positive distance below the baseline, PDF wants it negative.
    appendNumber(d, -face->metrics.descent(), 0);
    d += "/CapHeight ";
    appendNumber(d, face->metrics.capHeight(), 0);
    d += "/StemV 80";
    hb_tag_t tags[64];
    // Goes in as the room in the array and comes back as the number of tags filled in.
    unsigned count = 64;
    hb_face_get_table_tags(file.get(), 0, &count, tags);
    for (unsigned i = 0; i < count; ++i)
        if (!keptInSubset(tags[i], face->cff))
            face->dropped.append(tags[i]);
    face->source.reset(hb_subset_preprocess(file.get()));
    return face;
}

// The subset of `glyphs` (ascending); glyph indexes are kept as they are.
const Face::Subset& subsetOf(Face& face, const QList<quint32>& glyphs)
{
    // The key is the raw bytes of the list, so the same glyphs in another order would be another
    // subset; write() sorts them first.
    const QByteArray key(reinterpret_cast<const char*>(glyphs.constData()), glyphs.size() * qsizetype(sizeof(quint32)));
    if (const Face::Subset* known = face.subsets.object(key))
        return *known;
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    for (const quint32 g : glyphs)
        hb_set_add(kept, g);
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const hb_tag_t tag : std::as_const(face.dropped))
        hb_set_add(dropped, tag);
    // Keeping the glyph indexes is what lets the codes in the pages, the widths and the identity
    // mapping fit the subset. Renumbered glyphs would print as the wrong ones.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    FacePtr subset(hb_subset_or_fail(face.source.get(), input));
    hb_subset_input_destroy(input);
    auto* made = new Face::Subset;
    if (subset) {
        hb_blob_t* blob = hb_face_reference_blob(subset.get());
        unsigned length = 0;
        const char* data = hb_blob_get_data(blob, &length);
        // fromRawData() does not copy, so the blob may be released only after deflating.
        made->packed = deflated(QByteArray::fromRawData(data, qsizetype(length)));
        made->length = length;
        hb_blob_destroy(blob);
    }
    // The cache owns the subset from here on and may drop older ones to make room, so a returned
    // reference holds only until the next subset of this face is made.
    face.subsets.insert(key, made, std::max<qsizetype>(1, made->packed.size()));
    return *face.subsets.object(key);
}

// The faces seen on this thread (a QRawFont belongs to the thread that made it).
class FaceCache {
public:
    // The face's number from 1, 0 when it cannot be embedded.
    int faceOf(const QRawFont& font)
    {
        // The pixel size is not part of the key: a font at 9 and at 12 pixels shares one face,
        // whose metrics have their own size. The line breaks keep neighbouring fields from running
        // together.
        const QString key = font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n')
            + QString::number(font.weight()) + QLatin1Char('\n') + QString::number(int(font.style()));
        const auto known = index_.constFind(key);
        if (known != index_.constEnd())
            return *known;
        std::unique_ptr<Face> face = embeddableFace(font);
        int number = 0;
        if (face) {
            faces_.push_back(std::move(face));
            number = int(faces_.size());
        }
        // A failure is remembered too, as 0, so the font files are not searched again for every
        // glyph of such a font.
        index_.insert(key, number);
        return number;
    }

    Face& face(int number) { return *faces_[size_t(number - 1)]; }

private:
    QHash<QString, int> index_;
    // Held by pointer, so that a Face& stays valid while the vector grows.
    std::vector<std::unique_ptr<Face>> faces_;
};

FaceCache& faces()
{
    thread_local FaceCache cache;
    return cache;
}

// Maps glyph codes back to text for searching and copying. One glyph may stand for several
// characters: glyph 36 showing "fi" gives <0024><00660069>. Glyphs without known text are left
// out.
QByteArray toUnicodeMap(const QList<quint32>& glyphs, const QHash<quint32, QString>& texts)
{
    QByteArray map =
        "/CIDInit/ProcSet findresource begin 12 dict begin begincmap/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)"
        "/Supplement 0>>def/CMapName/Adobe-Identity-UCS def/CMapType 2 def 1 begincodespacerange<0000><FFFF>"
        "endcodespacerange\n";
    QList<QByteArray> entries;
    for (const quint32 g : glyphs) {
        const QString& text = texts[g];
        if (text.isEmpty())
            continue;
        QByteArray entry = '<' + hexDigits(int(g), 4) + "><";
        for (const QChar c : text)
            entry += hexDigits(c.unicode(), 4);
        entries.append(entry + ">\n");
    }
    // 250 mappings become blocks of 100, 100 and 50, each stating its own count.
    for (qsizetype i = 0; i < entries.size(); i += kMappingsPerBlock) {
        const qsizetype n = std::min<qsizetype>(kMappingsPerBlock, entries.size() - i);
        map += QByteArray::number(n) + " beginbfchar\n";
        for (qsizetype j = i; j < i + n; ++j)
            map += entries[j];
        map += "endbfchar\n";
    }
    return map + "endcmap CMapName currentdict/CMap defineresource pop end end";
}

// A subset's name prefix: six capitals that differ between the subsets of a face.
QByteArray subsetTag(const QList<quint32>& glyphs)
{
    // The hash is read as base-26 digits, lowest first: 27 gives BBAAAA. The same glyph list gives
    // the same tag.
    size_t h = qHashRange(glyphs.begin(), glyphs.end());
    QByteArray tag;
    for (int i = 0; i < 6; ++i, h /= 26)
        tag += char('A' + h % 26);
    return tag;
}

}  // namespace

int DocumentFonts::use(const QRawFont& font, quint32 glyph, const QString& text)
{
    const int face = faces().faceOf(font);
    if (face == 0)
        return 0;
    auto it = fontOfFace_.constFind(face);
    if (it == fontOfFace_.constEnd()) {
        // The size before the append is the index the new font is about to get.
        it = fontOfFace_.insert(face, int(fonts_.size()));
        fonts_.append(Font{face, {}});
    }
    // The lookup enters the glyph even when its text is empty, so it still reaches the subset. The
    // first text that is not empty stays.
    QString& shown = fonts_[*it].texts[glyph];
    if (shown.isEmpty())
        shown = text;
    // Shifted by one, because 0 means the face cannot be embedded; write() names its resources
    // with the same shift.
    return *it + 1;
}

QByteArray DocumentFonts::write(PdfFile& file) const
{
    QByteArray resources;
    for (int i = 0; i < fonts_.size(); ++i) {
        const Font& f = fonts_[i];
        Face& face = faces().face(f.face);
        // A hash has no fixed order. Sorting makes equal glyph sets share one cached subset and
        // one name tag.
        QList<quint32> glyphs = f.texts.keys();
        std::sort(glyphs.begin(), glyphs.end());
        const QByteArray name = subsetTag(glyphs) + '+' + face.name;

        const int fontFile = file.reserve();
        // Used up before the next face's turn, well within the time the cached subset is sure to
        // stay.
        const Face::Subset& subset = subsetOf(face, glyphs);
        // A CFF subset is still a whole OpenType file rather than bare CFF data, so the stream has
        // to say so.
        file.writeDeflatedStream(
            fontFile, face.cff ? QByteArray("/Subtype/OpenType") : "/Length1 " + QByteArray::number(subset.length),
            subset.packed);
        const int descriptor =
            file.add("<</Type/FontDescriptor/FontName/" + name + face.descriptor
                     + (face.cff ? "/FontFile3 " : "/FontFile2 ") + QByteArray::number(fontFile) + " 0 R>>");
        // Each glyph gets an array of its own, such as 36[667], so gaps between the indexes need
        // no filling.
        QByteArray widths;
        for (const quint32 g : glyphs) {
            widths += QByteArray::number(g) + '[';
            appendNumber(widths, face.widthOf(g), 1);
            widths += ']';
        }
        // The identity map fits because the subset kept its glyph indexes; the entry exists for
        // TrueType outlines only.
        const int cidFont =
            file.add("<</Type/Font/Subtype/" + QByteArray(face.cff ? "CIDFontType0" : "CIDFontType2") + "/BaseFont/"
                     + name + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor "
                     + QByteArray::number(descriptor) + " 0 R/W[" + widths + "]"
                     + (face.cff ? "" : "/CIDToGIDMap/Identity") + ">>");
        const int toUnicode = file.reserve();
        file.writeStream(toUnicode, {}, toUnicodeMap(glyphs, f.texts), true);
        const int font =
            file.add("<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts["
                     + QByteArray::number(cidFont) + " 0 R]/ToUnicode " + QByteArray::number(toUnicode) + " 0 R>>");
        resources += "/F" + QByteArray::number(i + 1) + ' ' + QByteArray::number(font) + " 0 R";
    }
    return resources;
}

}  // namespace bexil::printers::pdf
