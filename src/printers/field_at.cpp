/*
 * Cuts one field out of a text by stepping over the n - 1 delimiters before it.
 */
#include "printers/field_at.h"

namespace bexil::printers {

QString FieldAt(const QString& text, const QString& delimiter, int n)
{
    if (delimiter.isEmpty() || n < 1)
        return n == 1 ? text : QString();
    qsizetype start = 0;
    qsizetype from = 0;
    // For field 2 of "a;b;c" the hit is at 1, so the field starts at 2.
    for (int i = 1; i < n; ++i) {
        const qsizetype hit = text.indexOf(delimiter, from);
        if (hit < 0)
            return QString();
        start = hit + delimiter.size();
        from = hit + 1;
    }
    // The end is searched from the field's second character on.
    const qsizetype end = text.indexOf(delimiter, start + 1);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

}  // namespace bexil::printers
