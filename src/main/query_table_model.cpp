/*
 * Holds one query result and a parallel list of row marks, and serves both to the grid through the
 * model roles. setRows replaces the two together, so they keep the same length. Display text runs
 * from value through text to gridText, while rowKey and the stored rows use the uncut values.
 */
#include "main/query_table_model.h"

#include <QColor>

#include "data/value_text.h"

namespace bexil::mainwin {
namespace {

QString gridText(const QString& text)
{
    // A text of 1000 characters stays whole; one of 1001 becomes its first 999 plus the ellipsis,
    // again 1000 long.
    if (text.size() <= kGridTextLength)
        return text;
    return text.left(kGridTextLength - 1) + QChar(0x2026);
}

}  // namespace

void QueryTableModel::setRows(data::Rows rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    marks_ = QList<bool>(rows_.size(), false);
    endResetModel();
}

QVariant QueryTableModel::value(int row, int column) const
{
    // The column is checked against this row's own length, so a short row yields an invalid value.
    if (row < 0 || row >= rows_.size() || column < 0 || column >= rows_.rows[row].size())
        return {};
    return rows_.rows[row][column];
}

QString QueryTableModel::text(int row, int column) const { return data::valueText(value(row, column)); }

bool QueryTableModel::isMarked(int row) const { return row >= 0 && row < marks_.size() && marks_[row]; }

void QueryTableModel::setMarked(int row, bool marked)
{
    if (row < 0 || row >= marks_.size() || marks_[row] == marked)
        return;
    marks_[row] = marked;
    // MarkedRole is announced with the background because the delegate's selection colour depends
    // on it.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole, MarkedRole});
}

int QueryTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.size(); }

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.columns.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return gridText(text(index.row(), index.column()));
    case Qt::BackgroundRole:
        if (index.column() == 0)
            return {};
        return QColor(isMarked(index.row()) ? Qt::red : Qt::white);
    case MarkedRole: return isMarked(index.row());
    default: return {};
    }
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < rows_.columns.size() ? rows_.columns[section] : QVariant();
    // Model row 0 is headed 1, matching the grid row numbers.
    return section + 1;
}

}  // namespace bexil::mainwin
