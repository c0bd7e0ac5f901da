#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace bexil::sheets {

// The most characters (UTF-16 units) a worksheet cell holds, in either format.
inline constexpr qsizetype kMaxCellText = 32767;

// One cell of a sheet: empty, a text, a number, or a date or a time of day (written as
// the spreadsheet's serial number with a date or time format).
class CellValue {
public:
    enum class Kind { Empty, Text, Number, Date, Time };

    CellValue() = default;
    CellValue(const QString& text) : kind_(Kind::Text), text_(text) {}
    CellValue(const char* text) : CellValue(QString::fromUtf8(text)) {}
    CellValue(double number) : kind_(Kind::Number), number_(number) {}
    CellValue(int number) : CellValue(double(number)) {}
    static CellValue date(QDate date);
    static CellValue time(QTime time);
    // Numbers (and booleans) become numbers, null becomes empty, anything else its text.
    static CellValue fromVariant(const QVariant& value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isDateOrTime() const { return kind_ == Kind::Date || kind_ == Kind::Time; }
    // A number; for a date the days since 1899-12-30, for a time the share of a day.
    double number() const { return number_; }
    // A text as stored; a number in its shortest form (3 -> "3", 12.5 -> "12.5"); a date
    // as yyyy-MM-dd, a time as HH:mm:ss; "" when empty.
    QString text() const;

    bool operator==(const CellValue& other) const = default;

private:
    Kind kind_ = Kind::Empty;
    QString text_;
    double number_ = 0;
};

}  // namespace bexil::sheets
