#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

#include "labels/layout_settings.h"

namespace bexil::data {
class Database;
}

namespace bexil::labels {

inline constexpr double kTwipsPerMm = 1440 / 25.4;

// Moves a box of the label (twips from the paper's corner) to where a drag or a key puts
// it: its edges snap to another box's edge within `reach` twips, else its corner to the
// 0.5 mm grid (unless `snap` is off), and it never leaves the paper.
QRect placedBox(QRect wanted, QSize paper, const QList<QRect>& others, bool snap, int reach);

// The layout rows of one format while the drag-and-drop view edits them: what it changes
// is what the label-settings panel would save for the same numbers (left, top and width in
// whole twips, the size box as it was), with undo and redo for the session.
class LayoutEdit {
public:
    // `rows` as stored; `shown` the rows the panel would show for fields without one.
    LayoutEdit(QList<LayoutRow> stored, QList<LayoutRow> shown);

    const QList<LayoutRow>& rows() const { return rows_; }
    // The field's row: stored or changed, else as the panel shows it.
    LayoutRow rowOf(const QString& field) const;

    // Sets the field's left, top and width (twips, relative to the label's margins). A
    // gesture (a drag from press to release) is one step of undo.
    void set(const QString& field, int left, int top, int width);
    void beginGesture();
    void endGesture();

    bool undo();
    bool redo();
    bool canUndo() const { return !undo_.isEmpty(); }
    bool canRedo() const { return !redo_.isEmpty(); }
    // Changed since the last save.
    bool modified() const { return rows_ != saved_; }

    // Saves every changed field as the panel's 保存 does; the first refusal is returned
    // and that field stays unsaved.
    std::optional<QString> save(data::Database& db, const QString& iniPath, const QString& format);

private:
    void snapshot();

    QList<LayoutRow> rows_, saved_, shown_;
    QList<QList<LayoutRow>> undo_, redo_;
    bool inGesture_ = false;
    bool gestureChanged_ = false;
};

}  // namespace bexil::labels
