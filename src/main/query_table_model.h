#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "data/database.h"

namespace bexil::mainwin {

// The rows of one query shown as a table: the header holds the column names,
// each cell the text of its value, a text longer than kGridTextLength cut there
// with "…" so that painting a huge cell stays quick. Model row i is grid row i + 1
// (grid row 0 is the heading row). Each row carries a mark; the cells of a marked
// row (except column 0) are painted red, the others white.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Whether a cell's row is marked (a bool).
    static constexpr int MarkedRole = Qt::UserRole + 1;

    // Replaces the rows; all marks are cleared.
    void setRows(data::Rows rows);
    const data::Rows& rows() const { return rows_; }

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
    data::Rows rows_;
    QList<bool> marks_;
};

// The most characters a grid cell shows.
constexpr qsizetype kGridTextLength = 1000;

}  // namespace bexil::mainwin
