/*
 * Recolours the selection of marked rows by changing the palette in each cell's style option,
 * driven by the model's MarkedRole, so unmarked rows keep the grid's normal highlight.
 */
#include "main/marked_row_delegate.h"

#include "main/query_table_model.h"

namespace bexil::mainwin {
namespace {

// Half the mark's red, half the selection's colour.
QColor markedSelectionColour(const QColor& selection)
{
    // Averages each channel: a selection of (0, 120, 215) gives (127, 60, 107).
    const QColor mark(Qt::red);
    return QColor((mark.red() + selection.red()) / 2, (mark.green() + selection.green()) / 2,
                  (mark.blue() + selection.blue()) / 2);
}

}  // namespace

void MarkedRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(QueryTableModel::MarkedRole).toBool())
        return;
    // Both groups are set so that the blend stays when the window loses focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor selection = option->palette.color(group, QPalette::Highlight);
        option->palette.setColor(group, QPalette::Highlight, markedSelectionColour(selection));
        option->palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
}

}  // namespace bexil::mainwin
