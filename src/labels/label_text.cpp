#include "labels/label_text.h"

#include "core/gbk.h"

namespace bexil::labels {

// A character GBK lacks becomes one '?', so the byte count is the width.
int AnsiWidth(const QString& text) { return text.isEmpty() ? 0 : int(core::toGbk(text).size()); }

QString TwoDigits(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

}  // namespace bexil::labels
