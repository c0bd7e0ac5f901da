#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace bexil::report {
struct Report;
}

namespace bexil::labels {

// The three captions of a price: whole part (Label7), point (Label12), hundredths (Label13).
// 12.5 -> "12" "." "50"; 8.05 -> "8" "." "05"; 30 -> "30" "" ""; hundredths that round to
// 100 carry into the whole part: 12.999 -> "13" "" "".
struct PriceParts {
    QString whole;
    QString point;
    QString hundredths;
};
PriceParts splitPrice(double price);

// The keys of section "格式" that FillLabel reads (the field widths and key "1"), read
// once for a run; a missing key is 0.
struct FormatKeys {
    QHash<QString, double> values;
    double value(const QString& key) const { return values.value(key); }
};
FormatKeys readFormatKeys(const QString& iniPath);

// Puts a record (its field texts by field number, data::LabelRecord::fields) into the template
// (templateIndex 0 = bq1 ... 4 = bq5): captions; heights as designed, doubled for a
// text wider than 12 (AnsiWidth) but never past the top of a field below; widths from
// the field names' keys of section "格式" (absent: 0); the price split over Label7,
// Label12 and Label13, the last two placed right of Label7 and drawn smaller by 1 point
// and by key "1" when there is a fraction; the barcode encodes 货号.
void FillLabel(report::Report& tpl, int templateIndex, const QStringList& texts, const FormatKeys& keys);
void FillLabel(report::Report& tpl, int templateIndex, const QStringList& texts, const QString& iniPath);

}  // namespace bexil::labels
