#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace bexil::ui {

// A panel laid out in rows, for panels whose rows come and go with what they show: a row
// whose controls are all hidden takes no room, the rows below close up, and the panel's
// height follows with its lower edge where it is. Sizes in twips.
class PanelRows : public QObject {
public:
    // The first row starts firstTop below the panel's top; margin is left under the last.
    PanelRows(QWidget* panel, int firstTop, int margin);

    // A row of controls as they are placed on the panel (their offsets from the highest of
    // them are kept); the next row starts pitch below this one.
    void addRow(const QList<QWidget*>& controls, int pitch);
    // Places the shown rows; runs by itself whenever a control of a row is shown or hidden.
    void layOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        int offset;  // pixels below the row's top
    };
    struct Row {
        QList<Placed> controls;
        int pitch;  // pixels
    };

    QWidget* panel_;
    int firstTop_;
    int margin_;
    int bottom_;
    QList<Row> rows_;
};

}  // namespace bexil::ui
