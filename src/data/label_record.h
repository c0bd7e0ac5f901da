#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/database.h"

namespace bexil::data {

// What a field of the label record holds.
enum class FieldKind {
    Text,    // text as typed
    Price,   // text or number; shown and printed by its leading number
    Number,  // a number only (the quantity)
};

// One column of 打印数据, the label records.
struct RecordField {
    int number;        // field number of rptset, the label-settings panel and the templates; 0: none
    QStringView name;  // column name, also the field's word in rptset and its width key in "格式"
    int column;        // position in 打印数据 and in the record grid (0 is the key 编号)
    int sheetColumn;   // workbook column of the import, A = 1
    int box;           // record box Text1(box) of the main window; -1: the quantity box Text2
    int labelControl;  // template control Label<n>; 0: none
    FieldKind kind;
};

// Every field of the label record in column order. The schema, the import, the record
// list, the label filling and the layout settings all take their fields from here.
inline constexpr std::array<RecordField, 12> kRecordFields{{
    // number, name, column, sheet column, box, label control, kind
    {1, u"货号", 1, 1, 0, 1, FieldKind::Text},
    {2, u"品名", 2, 2, 1, 2, FieldKind::Text},
    {9, u"类", 3, 3, 8, 9, FieldKind::Text},
    {10, u"种", 4, 4, 9, 10, FieldKind::Text},
    {11, u"品", 5, 5, 10, 11, FieldKind::Text},
    {3, u"产地", 6, 6, 2, 3, FieldKind::Text},
    {4, u"规格", 7, 7, 3, 4, FieldKind::Text},
    {5, u"单位", 8, 8, 4, 5, FieldKind::Text},
    {6, u"材质", 9, 9, 5, 6, FieldKind::Text},
    {7, u"零售价", 10, 10, 6, 7, FieldKind::Price},
    {8, u"降价原因", 11, 11, 7, 8, FieldKind::Text},
    {0, u"打印数量", 12, 12, -1, 0, FieldKind::Number},
}};

// The fields with a field number (1 to kLabelFieldCount): each has a record box and a
// template control.
inline constexpr int kLabelFieldCount =
    int(std::ranges::count_if(kRecordFields, [](const RecordField& f) { return f.number > 0; }));

// The field of a field number, 1 to kLabelFieldCount.
constexpr const RecordField& labelField(int number)
{
    for (const RecordField& f : kRecordFields)
        if (number > 0 && f.number == number)
            return f;
    throw std::out_of_range("no label field of that number");
}

// The field shown in record box Text1(box), 0 to kLabelFieldCount - 1.
constexpr const RecordField& fieldOfBox(int box)
{
    for (const RecordField& f : kRecordFields)
        if (box >= 0 && f.box == box)
            return f;
    throw std::out_of_range("no record box of that number");
}

// The one field of a kind that only one field has (Price, Number).
constexpr const RecordField& onlyFieldOf(FieldKind kind)
{
    for (const RecordField& f : kRecordFields)
        if (f.kind == kind)
            return f;
    throw std::out_of_range("no field of that kind");
}

// 货号, which names a record in messages and which an imported row must have.
inline constexpr const RecordField& kItemNumberField = labelField(1);
// 零售价, drawn as whole part, point and hundredths.
inline constexpr const RecordField& kPriceField = onlyFieldOf(FieldKind::Price);
// 打印数量, the number of labels a record prints.
inline constexpr const RecordField& kQuantityField = onlyFieldOf(FieldKind::Number);

// The columns of 打印数据 after its key, in table order: 货号, 品名, 类, ..., 打印数量.
QStringList recordColumnNames();

// One label record as the record boxes hold it: the field texts by field number and the
// quantity as text.
struct LabelRecord {
    QStringList fields;  // fields[n - 1] holds field n (Text1(n - 1))
    QString quantity;    // Text2

    // The text of any field of the table; "" for a field the record lacks.
    QString text(const RecordField& field) const;
    void setText(const RecordField& field, const QString& text);
};

// A row of 打印数据 (every column, 编号 first) as the record boxes show it: each value as
// valueText gives it, the price in its number form (12.50 -> "12.5", empty -> "0").
LabelRecord recordOfRow(const Values& row);
// The values to store for the columns after the key, in table order: the texts as they are.
Values columnValues(const LabelRecord& record);

}  // namespace bexil::data
