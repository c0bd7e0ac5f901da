#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace bexil::report {

// One row of values by field name (names matched exactly). A handful of fields kept
// side by side: a report of many rows holds one small list per row, not a hash table.
class Record {
public:
    Record() = default;
    Record(std::initializer_list<std::pair<QString, QVariant>> values) : values_(values) {}

    // Sets the field, replacing an earlier value of that name.
    void insert(const QString& name, const QVariant& value);
    // The field's value; an invalid QVariant when the record has no such field.
    QVariant value(const QString& name) const;

private:
    QList<std::pair<QString, QVariant>> values_;
};

// The detail rows of a group. A long report repeats a few distinct rows (a log of a few
// formats and quantities): each record is kept once, and per row the index of its record.
class DetailRows {
public:
    DetailRows() = default;
    DetailRows(std::initializer_list<Record> rows);
    // Row i shows records[order[i]]; every index is below records.size().
    DetailRows(QList<Record> records, QList<quint32> order);

    // Adds a row of its own record.
    void append(const Record& row);
    qsizetype size() const { return order_.size(); }
    bool isEmpty() const { return order_.isEmpty(); }
    const Record& operator[](qsizetype row) const { return records_[order_[row]]; }

private:
    QList<Record> records_;
    QList<quint32> order_;
};

// A group: the values its group header and footer show, and its detail rows.
struct Group {
    Record fields;
    DetailRows rows;
};

// What a report prints: a detail section per row, a group header and footer per group.
// A report without group sections prints the rows of every group one after the other.
struct ReportData {
    QList<Group> groups;

    // One detail row (a label page prints its detail section exactly once).
    static ReportData singleRow(const Record& row = {});
};

}  // namespace bexil::report
