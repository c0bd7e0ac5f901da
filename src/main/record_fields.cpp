/*
 * Turns a typed row range into two ints, or nothing when it is no rising range.
 */
#include "main/record_fields.h"

#include <climits>

#include "data/numbers.h"

namespace bexil::mainwin {

std::optional<RowRange> parseRowRange(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype dash = trimmed.indexOf('-');
    if (trimmed.isEmpty() || dash < 0)
        return std::nullopt;
    const qint64 start = data::leadingWholeNumber(trimmed.left(dash));
    const qint64 end = data::leadingWholeNumber(trimmed.mid(dash + 1));
    // Both ends are compared as 64-bit numbers before the casts to int. "2-4" gives {2, 4}; "3-3"
    // gives nothing.
    if (start == 0 || end == 0 || end <= start || start > INT_MAX || end > INT_MAX)
        return std::nullopt;
    return RowRange{int(start), int(end)};
}

}  // namespace bexil::mainwin
