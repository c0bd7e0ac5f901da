#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace bexil::report {

// One row of values by field name (names matched exactly).
using Record = QHash<QString, QVariant>;

// A group: the values its group header and footer show, and its detail rows.
struct Group {
    Record fields;
    QList<Record> rows;
};

// What a report prints: a detail section per row, a group header and footer per group.
// A report without group sections prints the rows of every group one after the other.
struct ReportData {
    QList<Group> groups;

    // One detail row (a label page prints its detail section exactly once).
    static ReportData singleRow(const Record& row = {});
};

// A field value as drawn: numbers in their shortest decimal form, null as empty text.
QString fieldText(const QVariant& value);

}  // namespace bexil::report
