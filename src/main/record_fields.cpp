#include "main/record_fields.h"

#include <array>
#include <climits>

#include "data/numbers.h"

namespace bexil::mainwin {

int columnOfRecordBox(int box)
{
    static constexpr std::array<int, kRecordBoxCount> columns{1, 2, 6, 7, 8, 9, 10, 11, 3, 4, 5};
    return columns.at(size_t(box));
}

const QStringList& recordColumnNames()
{
    static const QStringList names{"货号", "品名", "类", "种", "品", "产地", "规格",
                                   "单位", "材质", "零售价", "降价原因", "打印数量"};
    return names;
}

std::optional<RowRange> parseRowRange(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype dash = trimmed.indexOf('-');
    if (trimmed.isEmpty() || dash < 0)
        return std::nullopt;
    const qint64 start = data::leadingWholeNumber(trimmed.left(dash));
    const qint64 end = data::leadingWholeNumber(trimmed.mid(dash + 1));
    if (start == 0 || end == 0 || end <= start || start > INT_MAX || end > INT_MAX)
        return std::nullopt;
    return RowRange{int(start), int(end)};
}

}  // namespace bexil::mainwin
