/*
 * Registers substitutes with Qt, one serif and one sans face, which it uses when a requested
 * family is not installed; fonts already present keep precedence.
 */
#include "ui/fonts.h"

#include <QFont>

namespace bexil::ui {

void installFontSubstitutions()
{
    const QString serif = QStringLiteral("AR PL UMing CN");
    const QString sans = QStringLiteral("WenQuanYi Zen Hei");
    QFont::insertSubstitution(QStringLiteral("宋体"), serif);
    QFont::insertSubstitution(QStringLiteral("SimSun"), serif);
    QFont::insertSubstitution(QStringLiteral("新宋体"), serif);
    QFont::insertSubstitution(QStringLiteral("黑体"), sans);
    QFont::insertSubstitution(QStringLiteral("SimHei"), sans);
}

}  // namespace bexil::ui
