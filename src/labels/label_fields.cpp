/*
 * Translates between label field names, their numbers and template control names, using a name
 * list built once from the data layer's fields.
 */
#include "labels/label_fields.h"

#include "data/label_record.h"

namespace bexil::labels {

const QStringList& fieldNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (int n = 1; n <= data::kLabelFieldCount; ++n)
            out << data::labelField(n).name.toString();
        return out;
    }();
    return names;
}

int fieldNumber(const QString& name)
{
    if (name == kFormatRow)
        return 0;
    const int i = int(fieldNames().indexOf(name));
    // Keeps indexOf's -1 for an unknown name; adding 1 would turn it into 0, the format row.
    return i < 0 ? -1 : i + 1;
}

QString controlName(int n) { return QStringLiteral("Label%1").arg(n); }

}  // namespace bexil::labels
