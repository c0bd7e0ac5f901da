/*
 * Screens a text for control characters and words the refusal.
 */
#include "core/user_text.h"

#include <algorithm>

namespace bexil::core {

bool holdsControlCharacter(const QString& text)
{
    // Space (0x20) passes, and so do the code units from 0x80 up.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString controlCharacterText(const QString& what)
{
    return QStringLiteral("%1中有控制字符（如空字符、制表符或换行），不能保存").arg(what);
}

}  // namespace bexil::core
