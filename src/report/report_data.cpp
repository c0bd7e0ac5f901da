/*
 * Keeps a record's fields in a list searched from the front, and rows either as records or as a
 * bare count.
 */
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

DetailRows::DetailRows(std::initializer_list<Record> rows)
{
    for (const Record& row : rows)
        append(row);
}

DetailRows DetailRows::counted(qsizetype count)
{
    DetailRows rows;
    rows.count_ = count;
    // From here size() answers with count_, and records_ stays empty, so no row may be indexed.
    rows.held_ = false;
    return rows;
}

void DetailRows::append(const Record& row) { records_.append(row); }

ReportData ReportData::singleRow(const Record& row)
{
    ReportData data;
    // Even an empty record counts as a row, so the detail still prints once.
    data.groups.append(Group{{}, {row}});
    return data;
}

}  // namespace bexil::report
