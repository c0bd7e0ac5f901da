#include "sheets/cell_value.h"

#include "data/numbers.h"

namespace bexil::sheets {

CellValue CellValue::fromVariant(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return CellValue(value.toDouble());
    default:
        return CellValue(value.toString());
    }
}

QString CellValue::text() const
{
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Number:
        return data::formatNumber(number_);
    case Kind::Empty:
        break;
    }
    return {};
}

}  // namespace bexil::sheets
