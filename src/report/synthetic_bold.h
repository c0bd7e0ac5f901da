#pragma once

#include <QFont>
#include <QPaintEngine>
#include <QRawFont>
#include <QtEndian>

namespace bexil::report {

// The fonts here (AR PL UMing, WenQuanYi Zen Hei) have no bold face, and text drawn from
// glyph outlines loses Qt's synthetic emboldening. Text asked for bold in a face lighter
// than semi-bold is drawn with its outline widened by 1/24 em (FreeType's emboldening
// strength): in images and previews by stroking the outline, in the job's PDF by text
// render mode 2 with that line width.
inline bool needsSyntheticBold(const QFont& requested, const QRawFont& face)
{
    if (requested.weight() < QFont::DemiBold)
        return false;
    const QByteArray os2 = face.fontTable("OS/2");
    // usWeightClass at byte 4; a face without the table says nothing of its weight.
    const int weight = os2.size() >= 6 ? qFromBigEndian<quint16>(os2.constData() + 4) : face.weight();
    return weight < QFont::DemiBold;
}

// The width of the stroke that emboldens glyphs of `emPixels`, in the same units.
inline double syntheticBoldWidth(double emPixels) { return emPixels / 24; }

// The type of a paint engine that emboldens such text itself (the job's PDF engine);
// drawing onto any other, the renderer strokes the outlines.
constexpr QPaintEngine::Type kEmboldeningEngine = QPaintEngine::Type(QPaintEngine::User + 1);

}  // namespace bexil::report
