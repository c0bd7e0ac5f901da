#pragma once

#include <QHash>
#include <QList>
#include <QRawFont>

#include "printers/pdf_file.h"

namespace bexil::printers::pdf {

// The fonts of one document: for every face it draws from, a subset of the face's
// TrueType (CIDFontType2) or CFF (CIDFontType0) glyphs made by HarfBuzz's subsetter,
// addressed by glyph index (Identity-H), with a ToUnicode map so that the text is text
// to whatever reads the file. The rasterisers of the print system fill real font glyphs
// by the pixels' centres, as the renderer does, so text prints at its designed weight.
// A face's file is opened once per thread, and a subset is made once per thread for
// each set of glyphs: a job that repeats a label only copies its bytes.
class DocumentFonts {
public:
    // The font resource number ("/F<n>") that draws `glyph` of `font` by its index, the
    // glyph noted as showing `text` (empty when unknown); 0 when the face cannot be
    // embedded (no TrueType or CFF outlines): draw the glyph as a path.
    int use(const QRawFont& font, quint32 glyph, const QString& text);
    bool isEmpty() const { return fonts_.isEmpty(); }

    // Writes the fonts and returns the /Font resource dictionary's entries ("/F1 5 0 R...").
    QByteArray write(PdfFile& file) const;

private:
    struct Font {
        int face = 0;
        QHash<quint32, QString> texts;  // by glyph: every glyph used, what it shows
    };
    QHash<int, int> fontOfFace_;  // face -> index in fonts_
    QList<Font> fonts_;
};

}  // namespace bexil::printers::pdf
