#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <functional>

#include "data/database.h"

namespace bexil::mainwin {

// The rows of one query shown as a table: the header holds the column names,
// each cell the text of its value, a text longer than kGridTextLength cut there
// with "…" so that painting a huge cell stays quick. Model row i is grid row i + 1
// (grid row 0 is the heading row). Each row carries a mark; the cells of a marked
// row (except column 0) are painted red, the others white.
//
// The rows are either held (setRows) or read on demand by key (setKeyedRows): then
// the model keeps only the keys and the blocks of rows last asked for, so that its
// memory does not grow with the rows of the table.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows whose key (column 0) lies from `first` to `last`, in key order.
    using ReadKeyRange = std::function<QList<data::Values>(qint64 first, qint64 last)>;

    // Whether a cell's row is marked (a bool).
    static constexpr int MarkedRole = Qt::UserRole + 1;
    // Rows read at once, and blocks kept, by a keyed model.
    static constexpr int kBlockRows = 128;
    static constexpr int kBlocksKept = 8;

    // Replaces the rows; all marks are cleared.
    void setRows(data::Rows rows);
    // Shows the rows of these keys (ascending), read by `read` when asked for; all marks are cleared.
    void setKeyedRows(QStringList columns, QList<qint64> keys, ReadKeyRange read);

    // Every value of a model row (0-based); empty outside or when the row is gone.
    data::Values row(int row) const;
    // The text of a cell by model row (0-based) and column (data::valueText); empty outside.
    QString text(int row, int column) const;
    // The raw value of a cell; an invalid QVariant outside.
    QVariant value(int row, int column) const;

    bool isMarked(int row) const;
    void setMarked(int row, bool marked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const data::Values* rowValues(int row) const;
    const QList<data::Values>& block(int index) const;

    QStringList columns_;
    QList<data::Values> rows_;
    QList<qint64> keys_;
    ReadKeyRange read_;
    mutable QHash<int, QList<data::Values>> blocks_;
    // Block indexes, the one used last at the end.
    mutable QList<int> recentBlocks_;
    QList<bool> marks_;
};

// The most characters a grid cell shows.
constexpr qsizetype kGridTextLength = 1000;

}  // namespace bexil::mainwin
