#include "labels/label_fields.h"

namespace bexil::labels {

const QStringList& fieldNames()
{
    static const QStringList names = {"货号", "品名", "产地", "规格", "单位", "材质",
                                      "零售价", "降价原因", "类", "种", "品"};
    return names;
}

int fieldNumber(const QString& name)
{
    if (name == kFormatRow)
        return 0;
    const int i = int(fieldNames().indexOf(name));
    return i < 0 ? -1 : i + 1;
}

QString controlName(int n) { return QStringLiteral("Label%1").arg(n); }

}  // namespace bexil::labels
