/*
 * Copies the SQL in one pass, taking quoted parts and line comments whole, so that just the
 * remaining marks draw a number.
 */
#include "data/placeholders.h"

namespace bexil::data {

QString numberedPlaceholders(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int next = 1;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            // Up to the closing quote; a doubled quote stays inside.
            qsizetype end = i + 1;
            // A doubled quote ends one stretch and the next pass opens another, so 'it''s ?' comes
            // through unchanged.
            while (end < sql.size() && sql[end] != c)
                ++end;
            out += sql.mid(i, end - i + 1);
            i = end;
        } else if (c == '-' && sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf('\n', i);
            const qsizetype stop = end < 0 ? sql.size() : end;
            out += sql.mid(i, stop - i);
            // The loop's increment then lands on the newline, copied like other text.
            i = stop - 1;
        } else if (c == '?') {
            out += '$' + QString::number(next++);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace bexil::data
