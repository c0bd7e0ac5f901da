/*
 * Builds the engine's exception, its message kept as UTF-8, and finds result cells by column name.
 */
#include "data/values.h"

namespace bexil::data {

DatabaseError::DatabaseError(int code, const QString& message) : std::runtime_error(message.toStdString()), code_(code)
{
}

QVariant Rows::value(int row, const QString& column) const
{
    const qsizetype c = columns.indexOf(column);
    // indexOf gives -1 for an unknown name.
    if (c < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row][c];
}

}  // namespace bexil::data
