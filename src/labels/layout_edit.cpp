/*
 * Works out where a dragged box of a label may go and keeps the edited layout rows with their undo
 * history. LayoutEdit holds the working rows, the rows as last saved and fallback rows for fields
 * that have none stored. A change made through set first passes snapshot, which pushes the whole
 * row list onto the undo stack, once per gesture between beginGesture and endGesture. save writes
 * the rows that differ from the saved ones.
 */
#include "labels/layout_edit.h"

#include <cmath>
#include <cstdlib>

#include "labels/label_barcode.h"

namespace bexil::labels {
namespace {

constexpr double kGridTwips = kTwipsPerMm / 2;

int onGrid(int twips) { return int(std::lround(std::round(twips / kGridTwips) * kGridTwips)); }

// The shift that brings one of `edges` within reach onto one of `targets`; none when none is.
std::optional<int> snapShift(std::initializer_list<int> edges, const QList<int>& targets, int reach)
{
    // The smallest shift wins, the first found on a tie. Edges 100 and 300 with targets 104 and
    // 298 and reach 10 allow 4 and -2, so the result is -2.
    std::optional<int> best;
    for (int edge : edges)
        for (int target : targets)
            if (std::abs(target - edge) <= reach && (!best || std::abs(target - edge) < std::abs(*best)))
                best = target - edge;
    return best;
}

qsizetype indexOf(const QList<LayoutRow>& rows, const QString& field)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].field == field)
            return i;
    return -1;
}

// The lower bound is applied last, so a box longer than the paper starts at 0 and overhangs only
// the far side.
int clamped(int start, int length, int limit) { return std::max(0, std::min(start, limit - length)); }

}  // namespace

QRect placedBox(QRect wanted, QSize paper, const QList<QRect>& others, bool snap, int reach)
{
    if (snap) {
        QList<int> xs, ys;
        for (const QRect& o : others) {
            // left + width is used because QRect::right() is one less than that.
            xs << o.left() << o.left() + o.width();
            ys << o.top() << o.top() + o.height();
        }
        const int right = wanted.left() + wanted.width(), bottom = wanted.top() + wanted.height();
        const std::optional<int> dx = snapShift({wanted.left(), right}, xs, reach);
        const std::optional<int> dy = snapShift({wanted.top(), bottom}, ys, reach);
        wanted.moveTo(dx ? wanted.left() + *dx : onGrid(wanted.left()), dy ? wanted.top() + *dy : onGrid(wanted.top()));
    }
    // Clamping follows snapping because a snap can push the box over the paper's edge; the clamped
    // corner may therefore lie off the grid.
    wanted.moveTo(clamped(wanted.left(), wanted.width(), paper.width()),
                  clamped(wanted.top(), wanted.height(), paper.height()));
    return wanted;
}

LayoutEdit::LayoutEdit(QList<LayoutRow> stored, QList<LayoutRow> shown)
    : rows_(std::move(stored)), saved_(rows_), shown_(std::move(shown))
{
}

LayoutRow LayoutEdit::rowOf(const QString& field) const
{
    // The working rows are searched first so that an edit hides the fallback row.
    for (const QList<LayoutRow>* rows : {&rows_, &shown_})
        for (const LayoutRow& r : *rows)
            if (r.field == field)
                return r;
    return LayoutRow{field, {}, {}, {}, {}};
}

void LayoutEdit::snapshot()
{
    // Later changes of the same gesture add nothing: a drag that calls set 40 times leaves one
    // undo step, holding the rows from before its first change.
    if (inGesture_ && gestureChanged_)
        return;
    undo_ << rows_;
    redo_.clear();
    gestureChanged_ = inGesture_;
}

void LayoutEdit::set(const QString& field, int left, int top, int width)
{
    LayoutRow row = rowOf(field);
    row.left = QString::number(left);
    row.top = QString::number(top);
    row.width = QString::number(width);
    const qsizetype at = indexOf(rows_, field);
    // Setting the same values again takes no snapshot, so it adds no empty undo step and keeps the
    // redo list.
    if (at >= 0 && rows_[at] == row)
        return;
    snapshot();
    if (at >= 0)
        rows_[at] = row;
    else
        rows_ << row;
}

void LayoutEdit::beginGesture()
{
    inGesture_ = true;
    gestureChanged_ = false;
}

void LayoutEdit::endGesture() { inGesture_ = false; }

bool LayoutEdit::undo()
{
    if (undo_.isEmpty())
        return false;
    redo_ << rows_;
    rows_ = undo_.takeLast();
    return true;
}

bool LayoutEdit::redo()
{
    if (redo_.isEmpty())
        return false;
    undo_ << rows_;
    rows_ = redo_.takeLast();
    return true;
}

std::optional<QString> LayoutEdit::save(data::Database& db, const QString& iniPath, const QString& format)
{
    for (const LayoutRow& r : rows_) {
        if (saved_.contains(r))
            continue;
        const QString left = r.left.toString(), top = r.top.toString(), size = r.size.toString(),
                      width = r.width.toString();
        const std::optional<QString> refusal = r.field == kBarcodeField
            ? saveBarcodeSetting(db, iniPath, format, true, left, top, size, width, readBarcodeChoices(iniPath))
            : saveFieldSetting(db, iniPath, format, r.field, left, top, size, width);
        // Rows written before the refusal are already in saved_, so the next save does not write
        // them again unless they change.
        if (refusal)
            return refusal;
        if (const qsizetype at = indexOf(saved_, r.field); at >= 0)
            saved_[at] = r;
        else
            saved_ << r;
    }
    return std::nullopt;
}

}  // namespace bexil::labels
