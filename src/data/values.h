#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

namespace bexil::data {

// A failure of the database engine, with the engine's error number.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const QString& message);
    int code() const { return code_; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    int code_;
};

// Values are null, integer (qint64), real (double) or text (QString).
using Values = QList<QVariant>;

// A value as the engine holds it, valid until its cursor reads the next row: text stays
// UTF-8 and is not converted, so that reading many rows makes no string of each.
struct RawValue {
    enum class Type { Null, Integer, Real, Text };
    Type type = Type::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView text;
};
using RawValues = QList<RawValue>;

struct Rows {
    QStringList columns;
    QList<Values> rows;
    bool isEmpty() const { return rows.isEmpty(); }
    int size() const { return int(rows.size()); }
    // The value of a named column in a row; an invalid QVariant when the name is unknown.
    QVariant value(int row, const QString& column) const;
};

}  // namespace bexil::data
