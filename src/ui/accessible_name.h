#pragma once

#include <QString>

namespace bexil::ui {

// The accessible name a caption gives its control: the caption without its spaces
// and without a closing colon ("零 售 价:" -> "零售价", "保    存" -> "保存").
QString accessibleNameOf(const QString& caption);

}  // namespace bexil::ui
