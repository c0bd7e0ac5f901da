/*
 * Supplies the cursor behaviour a back end gets when it does not override it. openCursor runs the
 * whole query first and hands its rows out from memory, and nextRaw converts each row that next()
 * delivers into typed raw values.
 */
#include "data/connection.h"

namespace bexil::data {

namespace {

// A result read whole, handed out row by row.
class RowsCursor : public BackendCursor {
public:
    explicit RowsCursor(Rows rows) : rows_(std::move(rows)) {}
    const QStringList& columns() const override { return rows_.columns; }
    bool next(Values& row) override
    {
        if (next_ >= rows_.rows.size())
            return false;
        // The row is moved out of the stored result, so the cursor can run through it only once.
        row = std::move(rows_.rows[next_++]);
        return true;
    }

private:
    Rows rows_;
    qsizetype next_ = 0;
};

}  // namespace

bool BackendCursor::nextRaw(RawValues& row)
{
    if (!next(values_))
        return false;
    row.resize(values_.size());
    texts_.resize(values_.size());
    for (qsizetype c = 0; c < values_.size(); ++c) {
        const QVariant& v = values_[c];
        RawValue& out = row[c];
        // Clears what the previous row left here, so a null column keeps the default RawValue.
        out = RawValue{};
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            out.type = RawValue::Type::Integer;
            out.integer = v.toLongLong();
            break;
        case QMetaType::Double:
            out.type = RawValue::Type::Real;
            out.real = v.toDouble();
            break;
        default:
            // Other types go out as text; the UTF-8 bytes stay in texts_ until the next call
            // overwrites them.
            out.type = RawValue::Type::Text;
            texts_[c] = v.toString().toUtf8();
            out.text = texts_[c];
        }
    }
    return true;
}

std::unique_ptr<BackendCursor> Connection::openCursor(const QString& sql, const Values& params)
{
    return std::make_unique<RowsCursor>(query(sql, params));
}

}  // namespace bexil::data
