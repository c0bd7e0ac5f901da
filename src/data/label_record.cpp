/*
 * Converts label records between table rows and the texts of the record boxes. Each conversion
 * walks kRecordFields, so names, row positions and stored values stay in one column order.
 */
#include "data/label_record.h"

#include "data/numbers.h"
#include "data/value_text.h"

namespace bexil::data {

QStringList recordColumnNames()
{
    QStringList names;
    for (const RecordField& f : kRecordFields)
        names << f.name.toString();
    return names;
}

QString LabelRecord::text(const RecordField& field) const
{
    return field.number > 0 ? fields.value(field.number - 1) : quantity;
}

void LabelRecord::setText(const RecordField& field, const QString& text)
{
    if (field.number <= 0) {
        quantity = text;
        return;
    }
    // A fresh record has an empty list, so it grows to full size before the first indexed write;
    // 类, number 9, lands in index 8.
    if (fields.size() < kLabelFieldCount)
        fields.resize(kLabelFieldCount);
    fields[field.number - 1] = text;
}

LabelRecord recordOfRow(const Values& row)
{
    LabelRecord record;
    for (const RecordField& f : kRecordFields) {
        const QString text = valueText(row.value(f.column));
        record.setText(f, f.kind == FieldKind::Price ? formatNumber(leadingNumber(text)) : text);
    }
    return record;
}

Values columnValues(const LabelRecord& record)
{
    Values values;
    for (const RecordField& f : kRecordFields)
        values.append(record.text(f));
    return values;
}

}  // namespace bexil::data
