#pragma once

#include <QString>
#include <QStringList>

namespace bexil::labels {

// The name of the format row of rptset and the label-settings panel's own caption.
inline const QString kFormatRow = QStringLiteral("标签设置");

// The names of the label fields by field number (index 0 = field 1 = 货号), from
// data::kRecordFields, which also gives each field's record box and template control.
const QStringList& fieldNames();
// 0 for "标签设置", 1 to 11 for a field name, -1 for anything else.
int fieldNumber(const QString& name);
// "Label<n>".
QString controlName(int n);

}  // namespace bexil::labels
