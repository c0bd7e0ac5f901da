#pragma once

#include <QStyledItemDelegate>

namespace bexil::mainwin {

// Draws the grid's cells so that a selected row still shows its mark: the selection
// of a marked row is the mark's red blended into the selection colour.
class MarkedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace bexil::mainwin
