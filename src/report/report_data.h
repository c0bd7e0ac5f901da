#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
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

// The detail rows of a group: held, or only counted when the report's RowSource reads
// them as their page is drawn.
class DetailRows {
public:
    DetailRows() = default;
    DetailRows(std::initializer_list<Record> rows);
    // `count` rows that the report's source holds.
    static DetailRows counted(qsizetype count);

    // Adds a row to the rows held.
    void append(const Record& row);
    qsizetype size() const { return held_ ? records_.size() : count_; }
    bool isEmpty() const { return size() == 0; }
    bool isHeld() const { return held_; }
    // A row held; only when isHeld().
    const Record& operator[](qsizetype row) const { return records_[row]; }

private:
    QList<Record> records_;
    qsizetype count_ = 0;
    bool held_ = true;
};

// Where counted detail rows come from: read by range, a page's rows at a time, so that
// a report of any number of rows holds only the rows of the pages it draws.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Rows first .. first + count - 1 of group `group`, in order (fewer past its end).
    // Throws std::exception when they cannot be read.
    virtual QList<Record> read(int group, qsizetype first, qsizetype count) const = 0;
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
    // Reads the rows of the groups whose rows are counted, not held.
    std::shared_ptr<const RowSource> source;

    // One detail row (a label page prints its detail section exactly once).
    static ReportData singleRow(const Record& row = {});
};

}  // namespace bexil::report
