/*
 * Drops every whitespace character first, then trailing ASCII and full-width colons, however many
 * there are.
 */
#include "ui/accessible_name.h"

namespace bexil::ui {

QString accessibleNameOf(const QString& caption)
{
    QString name;
    for (const QChar c : caption)
        if (!c.isSpace())
            name += c;
    while (name.endsWith(u':') || name.endsWith(u'：'))
        name.chop(1);
    return name;
}

}  // namespace bexil::ui
