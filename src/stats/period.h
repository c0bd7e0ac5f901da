#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace bexil::stats {

// The date boxes hold the short date of a Simplified-Chinese desktop: 2014/6/1.
QString formatDateBox(const QDate& date);
// A typed date: year/month/day with "/" or "-" between, leading zeros optional,
// spaces around ignored. Nothing for anything else or a day that does not exist.
std::optional<QDate> parseDateBox(const QString& text);

// The period of the statistics: the two box texts as typed and the dates they hold.
struct Period {
    QString startText;
    QString endText;
    QDate start;
    QDate end;

    // The heading of the period's notices: start + "--" + end, as typed.
    QString heading() const { return startText + QStringLiteral("--") + endText; }
};

// Nothing when either box holds no valid date.
std::optional<Period> readPeriod(const QString& startText, const QString& endText);

// The notice for a box without a valid date.
QString invalidDateMessage();

}  // namespace bexil::stats
