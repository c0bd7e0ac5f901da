/*
 * Turns a stored value into text, testing null first because a null double would reach
 * formatNumber as 0.
 */
#include "data/value_text.h"

#include "data/numbers.h"

namespace bexil::data {

QString valueText(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return formatNumber(value.toDouble());
    return value.toString();
}

}  // namespace bexil::data
