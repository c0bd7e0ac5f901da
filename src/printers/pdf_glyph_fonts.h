#pragma once

#include <QHash>
#include <QList>
#include <QRawFont>

#include "printers/pdf_file.h"

namespace bexil::printers::pdf {

// Where a glyph is in a document: the font's resource number and the code that draws it.
struct GlyphCode {
    int font = 0;
    int code = 0;
};

// The fonts of one document: every glyph it draws, from the outline of the font it came
// from, in Type 3 fonts of up to 254 glyphs with a ToUnicode map, so that the text is
// text to whatever reads the file. A glyph's outline becomes PDF once per thread and is
// copied into every document that uses it: nothing of a font file is embedded again
// for each job.
class DocumentFonts {
public:
    // The code of `glyph` of `font` in this document; `text` is what the glyph shows
    // (empty when unknown).
    GlyphCode codeOf(const QRawFont& font, quint32 glyph, const QString& text);
    bool isEmpty() const { return fonts_.isEmpty(); }

    // Writes the fonts and returns the /Font resource dictionary's entries ("/F1 5 0 R...").
    QByteArray write(PdfFile& file) const;

private:
    struct Font {
        int face = 0;
        QList<quint32> glyphs;  // code - 1
        QList<QString> texts;
    };
    QHash<quint64, GlyphCode> codes_;  // face << 32 | glyph
    QHash<int, int> openFont_;         // face -> index of its font with room left
    QList<Font> fonts_;
};

}  // namespace bexil::printers::pdf
