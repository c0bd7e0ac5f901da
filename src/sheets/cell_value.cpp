/*
 * Makes cell values from dates, times and variants and turns values back into text. Dates and
 * times share number_ and are told apart by kind_; date() and text() count from the same day zero,
 * so a valid date comes back as the same day.
 */
#include "sheets/cell_value.h"

#include "data/numbers.h"

namespace bexil::sheets {
namespace {

// Day 0 of the spreadsheets' 1900 date system, for every day after February 1900.
const QDate kSerialZero(1899, 12, 30);
constexpr double kSecondsPerDay = 86400;

}  // namespace

CellValue CellValue::date(QDate date)
{
    CellValue v;
    v.kind_ = Kind::Date;
    // 1900-03-01 becomes 61.
    v.number_ = double(kSerialZero.daysTo(date));
    return v;
}

CellValue CellValue::time(QTime time)
{
    CellValue v;
    v.kind_ = Kind::Time;
    // 18:00 is 64800 seconds and becomes 0.75.
    v.number_ = time.msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
    return v;
}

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
    case QMetaType::Double: return CellValue(value.toDouble());
    // A QDate or QTime also lands here and becomes a text, not Kind::Date or Kind::Time.
    default: return CellValue(value.toString());
    }
}

QString CellValue::text() const
{
    switch (kind_) {
    case Kind::Text: return text_;
    case Kind::Number: return data::formatNumber(number_);
    case Kind::Date: return kSerialZero.addDays(qint64(number_)).toString(Qt::ISODate);
    case Kind::Time:
        // Rounded, because a share of a day is seldom exact in binary and cutting it off could
        // show the second before.
        return QTime::fromMSecsSinceStartOfDay(int(qRound64(number_ * kSecondsPerDay * 1000)))
            .toString(QStringLiteral("HH:mm:ss"));
    case Kind::Empty: break;
    }
    return {};
}

}  // namespace bexil::sheets
