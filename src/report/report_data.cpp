#include "report/report_data.h"

#include "data/numbers.h"

namespace bexil::report {

ReportData ReportData::singleRow(const Record& row)
{
    ReportData data;
    data.groups.append(Group{{}, {row}});
    return data;
}

QString fieldText(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return data::formatNumber(value.toDouble());
    return value.toString();
}

}  // namespace bexil::report
