#pragma once

#include <QString>
#include <QVariant>

namespace bexil::data {

// How a stored value reads as text wherever the program shows, prints or writes it:
// null as empty, a real number in its plain decimal form (numbers.h formatNumber: 12.50 ->
// "12.5"), anything else as Qt writes it.
QString valueText(const QVariant& value);

}  // namespace bexil::data
