/*
 * Stacks rows of controls down a panel and fits the panel's height to them. Adding a row records
 * its controls' offsets and watches them, so showing or hiding one repeats the layout.
 */
#include "ui/panel_rows.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "ui/fonts.h"

namespace bexil::ui {

PanelRows::PanelRows(QWidget* panel, int firstTop, int margin)
    : QObject(panel),
      panel_(panel),
      firstTop_(twipsToPixels(firstTop)),
      margin_(twipsToPixels(margin)),
      bottom_(panel->geometry().bottom())
{
}

void PanelRows::addRow(const QList<QWidget*>& controls, int pitch)
{
    // The list must not be empty.
    int top = controls.first()->y();
    for (QWidget* c : controls)
        top = std::min(top, c->y());
    Row row{{}, twipsToPixels(pitch)};
    for (QWidget* c : controls) {
        row.controls.append({c, c->y() - top});
        c->installEventFilter(this);
    }
    rows_.append(row);
    layOut();
}

void PanelRows::layOut()
{
    int top = firstTop_;
    int lowest = top;
    for (const Row& row : rows_) {
        // isVisible() would be false for every control while the panel itself is hidden.
        const bool shown = std::any_of(row.controls.begin(), row.controls.end(),
                                       [](const Placed& p) { return !p.control->isHidden(); });
        if (!shown)
            continue;
        // Hidden controls move too, but add no height.
        for (const Placed& p : row.controls) {
            p.control->move(p.control->x(), top + p.offset);
            if (!p.control->isHidden())
                lowest = std::max(lowest, top + p.offset + p.control->height());
        }
        top += row.pitch;
    }
    const int height = lowest + margin_;
    // QRect's bottom is y + height - 1: a panel at y 100, 50 high, has bottom 149, so height 30
    // puts it at y 120.
    panel_->setGeometry(panel_->x(), bottom_ + 1 - height, panel_->width(), height);
}

bool PanelRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        layOut();
    return QObject::eventFilter(watched, event);
}

}  // namespace bexil::ui
