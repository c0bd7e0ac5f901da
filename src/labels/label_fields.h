#pragma once

#include <QString>
#include <QStringList>

namespace bexil::labels {

// The name of the format row of rptset and the label-settings panel's own caption.
inline const QString kFormatRow = QStringLiteral("标签设置");

// The eleven record fields by field number 1 to 11 (index 0 = field 1 = 货号);
// record box Text1(n - 1) and template control Label<n> belong to field n.
const QStringList& fieldNames();
// 0 for "标签设置", 1 to 11 for a field name, -1 for anything else.
int fieldNumber(const QString& name);
// "Label<n>".
QString controlName(int n);

}  // namespace bexil::labels
