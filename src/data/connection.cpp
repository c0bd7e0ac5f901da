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
        row = std::move(rows_.rows[next_++]);
        return true;
    }

private:
    Rows rows_;
    qsizetype next_ = 0;
};

}  // namespace

std::unique_ptr<BackendCursor> Connection::openCursor(const QString& sql, const Values& params)
{
    return std::make_unique<RowsCursor>(query(sql, params));
}

}  // namespace bexil::data
