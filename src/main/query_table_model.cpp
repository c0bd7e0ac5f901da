/*
 * Serves the rows of a query to a table view, either from rows held in memory or from blocks
 * fetched by key when a cell is asked for. read_ decides between the two: it is null for held
 * rows. Cell access goes through rowValues, which hides the difference, while marks are kept by
 * row position and never cause a read.
 */
#include "main/query_table_model.h"

#include <QColor>

#include "data/value_text.h"

namespace bexil::mainwin {
namespace {

QString gridText(const QString& text)
{
    // Exactly 1000 characters pass unchanged; 1200 become 999 and the ellipsis, 1000 again.
    if (text.size() <= kGridTextLength)
        return text;
    return text.left(kGridTextLength - 1) + QChar(0x2026);
}

}  // namespace

void QueryTableModel::setRows(data::Rows rows)
{
    beginResetModel();
    columns_ = std::move(rows.columns);
    rows_ = std::move(rows.rows);
    keys_.clear();
    read_ = nullptr;
    blocks_.clear();
    recentBlocks_.clear();
    marks_ = QList<bool>(rows_.size(), false);
    endResetModel();
}

// The keys must ascend: block() asks for the range between a block's first and last key and
// matches the answer in one forward pass.
void QueryTableModel::setKeyedRows(QStringList columns, QList<qint64> keys, ReadKeyRange read)
{
    beginResetModel();
    columns_ = std::move(columns);
    rows_.clear();
    keys_ = std::move(keys);
    read_ = std::move(read);
    blocks_.clear();
    recentBlocks_.clear();
    marks_ = QList<bool>(keys_.size(), false);
    endResetModel();
}

// The reference holds only until the next call, which may drop or insert blocks.
const QList<data::Values>& QueryTableModel::block(int index) const
{
    recentBlocks_.removeOne(index);
    recentBlocks_.append(index);
    auto found = blocks_.find(index);
    if (found != blocks_.end())
        return *found;
    // The wanted index was just moved to the end, so the block dropped is the one unused longest.
    if (recentBlocks_.size() > kBlocksKept)
        blocks_.remove(recentBlocks_.takeFirst());
    const int first = index * kBlockRows;
    // The last block may be short: with 300 keys, block 2 starts at 256 and has 44 rows.
    const int count = int(std::min<qsizetype>(kBlockRows, keys_.size() - first));
    QList<data::Values> rows(count);
    // Rows deleted since the keys were read stay empty.
    qsizetype at = 0;
    for (data::Values& values : read_(keys_[first], keys_[first + count - 1])) {
        const qint64 key = values.value(0).toLongLong();
        // Keys 10, 11, 12 answered by rows 10 and 12 leave the middle row empty; a row whose key
        // is not listed is dropped.
        while (at < count && keys_[first + at] < key)
            ++at;
        if (at < count && keys_[first + at] == key)
            rows[at++] = std::move(values);
    }
    return *blocks_.insert(index, std::move(rows));
}

const data::Values* QueryTableModel::rowValues(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    if (!read_)
        return &rows_[row];
    // Row 300 is row 44 of block 2.
    return &block(row / kBlockRows)[row % kBlockRows];
}

data::Values QueryTableModel::row(int row) const
{
    const data::Values* values = rowValues(row);
    return values ? *values : data::Values();
}

QVariant QueryTableModel::value(int row, int column) const
{
    const data::Values* values = rowValues(row);
    return values ? values->value(column) : QVariant();
}

QString QueryTableModel::text(int row, int column) const { return data::valueText(value(row, column)); }

bool QueryTableModel::isMarked(int row) const { return row >= 0 && row < marks_.size() && marks_[row]; }

void QueryTableModel::setMarked(int row, bool marked)
{
    if (row < 0 || row >= marks_.size() || marks_[row] == marked)
        return;
    marks_[row] = marked;
    // Covers the whole row, naming only the roles a mark changes, so the text need not be fetched
    // again.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole, MarkedRole});
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(read_ ? keys_.size() : rows_.size());
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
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
        return section >= 0 && section < columns_.size() ? columns_[section] : QVariant();
    // Counts from 1, as grid rows do below the heading.
    return section + 1;
}

}  // namespace bexil::mainwin
