/*
 * Converts between the text of the date boxes and dates, and joins two boxes into a Period that
 * keeps both forms.
 */
#include "stats/period.h"

#include <QRegularExpression>

namespace bexil::stats {

QString formatDateBox(const QDate& date) { return date.toString(QStringLiteral("yyyy/M/d")); }

std::optional<QDate> parseDateBox(const QString& text)
{
    // The \2 demands the same separator twice: "2014-6-1" matches, "2014/6-1" does not.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    // The pattern checks digits only; 2014/2/30 gets this far and is refused here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<Period> readPeriod(const QString& startText, const QString& endText)
{
    const auto start = parseDateBox(startText);
    const auto end = parseDateBox(endText);
    if (!start || !end)
        return std::nullopt;
    return Period{startText, endText, *start, *end};
}

QString invalidDateMessage() { return QStringLiteral("日期无效,请输入如2014/6/1的日期"); }

}  // namespace bexil::stats
