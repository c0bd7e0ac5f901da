#pragma once

#include <QString>

namespace bexil::core {

// Whether the text holds a control character (U+0000 to U+001F, U+007F: NUL, tab, line
// breaks, ...), which no user code, name or password holds. A database server cannot keep a
// NUL, and a code cut at one would be another user's code.
bool holdsControlCharacter(const QString& text);

// The refusal of such a text: `what` names it ("用户代码", "密码", ...).
QString controlCharacterText(const QString& what);

}  // namespace bexil::core
