#include "report/report_data.h"

namespace bexil::report {

void Record::insert(const QString& name, const QVariant& value)
{
    for (auto& [field, v] : values_)
        if (field == name) {
            v = value;
            return;
        }
    values_.append({name, value});
}

QVariant Record::value(const QString& name) const
{
    for (const auto& [field, v] : values_)
        if (field == name)
            return v;
    return {};
}

ReportData ReportData::singleRow(const Record& row)
{
    ReportData data;
    data.groups.append(Group{{}, {row}});
    return data;
}

}  // namespace bexil::report
