#pragma once

#include <QDialog>
#include <QMap>
#include <memory>

#include "labels/layout_edit.h"
#include "labels/print_run.h"
#include "report/report_model.h"

class QComboBox;
class QLabel;

namespace bexil::labels {

class FieldBoxWidget;
class LayoutCanvas;

// "拖放排版": the label of one format drawn by the renderer with a record, each field's box
// outlined on it. A click selects a field, a drag moves it, a drag of its right edge sets
// its width, the arrow keys move it by one printer dot (Shift: 1 mm); edges snap to the
// 0.5 mm grid and to other fields' edges (not with Alt); Ctrl+Z and Ctrl+Y undo and redo.
// What it changes is saved as the label-settings panel saves it.
class LayoutView : public QDialog {
    Q_OBJECT
public:
    // `page` the paper in twips, `dpi` the printer's dots.
    LayoutView(LabelRun run, LabelRequest request, QSize page, int dpi, QWidget* parent);
    ~LayoutView() override;

    // Selects the field's box (a field name or "条码"); nothing when the label has none.
    void selectField(const QString& field);
    QString selectedField() const { return selected_; }
    // The field's box on the page, twips from the paper's corner; empty when none.
    QRect boxOf(const QString& field) const;
    const LayoutEdit& edit() const { return edit_; }
    bool save();

    // For the boxes: a drag or key puts the box of the field at `wanted` (page twips).
    void moveBox(const QString& field, QRect wanted, bool snap);
    void resizeBox(const QString& field, int width);
    void beginGesture() { edit_.beginGesture(); }
    void endGesture() { edit_.endGesture(); }
    double pixelsPerTwip() const;
    int dotTwips() const;
    void showPointer(QPointF twips);

signals:
    void fieldSelected(const QString& field);
    void fieldChanged(const QString& field);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void rebuild();
    void undoOrRedo(bool undo);
    void showStatus(const QString& extra = QString());
    int minimumWidth(const QString& field) const;

    LabelRun run_;
    LabelRequest request_;
    QSize page_;
    int dpi_;
    LayoutEdit edit_;
    report::Report label_;
    QString selected_;
    LayoutCanvas* canvas_;
    QComboBox* zoom_;
    QLabel* status_;
    QMap<QString, FieldBoxWidget*> boxes_;
    QPointF pointer_;
};

// Opens the view of the request's format on the current page, modeless; it closes itself.
LayoutView* openLayoutView(LabelRun run, LabelRequest request, QSize page, int dpi, QWidget* parent);

}  // namespace bexil::labels
