#pragma once

#include <QString>
#include <QVariant>

namespace bexil::sheets {

// One cell of a sheet: empty, a text or a number.
class CellValue {
public:
    enum class Kind { Empty, Text, Number };

    CellValue() = default;
    CellValue(const QString& text) : kind_(Kind::Text), text_(text) {}
    CellValue(const char* text) : CellValue(QString::fromUtf8(text)) {}
    CellValue(double number) : kind_(Kind::Number), number_(number) {}
    CellValue(int number) : CellValue(double(number)) {}
    // Numbers (and booleans) become numbers, null becomes empty, anything else its text.
    static CellValue fromVariant(const QVariant& value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    double number() const { return number_; }
    // A text as stored; a number in its shortest form (3 -> "3", 12.5 -> "12.5"); "" when empty.
    QString text() const;

    bool operator==(const CellValue& other) const = default;

private:
    Kind kind_ = Kind::Empty;
    QString text_;
    double number_ = 0;
};

}  // namespace bexil::sheets
