#pragma once

#include <QIcon>

namespace bexil::report {

enum class PreviewIcon { Print, FitWidth, FitPage, ZoomIn, ZoomOut, First, Previous, Next, Last };

// The preview toolbar's icons, drawn: Qt keeps its own preview's images to its dialog.
QIcon previewIcon(PreviewIcon kind);

}  // namespace bexil::report
