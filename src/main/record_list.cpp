#include "main/record_list.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include "core/app_context.h"
#include "data/clear_table.h"
#include "main/main_window.h"
#include "main/marked_row_delegate.h"
#include "main/query_table_model.h"
#include "main/record_fields.h"
#include "main/record_store.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::mainwin {

namespace {
// These label texts are also the state: saveRecord and deleteMarked compare the label with
// kNewMode.
const QString kNewMode = QStringLiteral("新增");
const QString kEditMode = QStringLiteral("编辑");
}  // namespace

RecordList::RecordList(MainWindow& window) : QObject(&window), window_(window)
{
    grid_ = window.controls().grid;
    model_ = new QueryTableModel(this);
    // setModel also gives the grid the selection model that currentRow and setCurrentRow work on.
    grid_->setModel(model_);
    grid_->setItemDelegate(new MarkedRowDelegate(grid_));
    connectControls();
}

void RecordList::connectControls()
{
    const MainWindowControls& c = window_.controls();
    auto onClick = [this](ui::XPButton* button, auto slot) { connect(button, &ui::XPButton::Click, this, slot); };
    onClick(c.newRecord, &RecordList::newRecord);
    onClick(c.saveRecord, &RecordList::saveRecord);
    onClick(c.deleteRecords, &RecordList::deleteMarked);
    onClick(c.emptyList, &RecordList::emptyList);
    onClick(c.selectRange, [this] { markRange(window_.controls().markRange->text()); });

    for (int i = 0; i < kRecordBoxCount; ++i) {
        ui::selectAllOnFocusAndClick(recordBox(i));
        recordBox(i)->installEventFilter(this);
    }
    ui::selectAllOnFocusAndClick(quantityBox());
    gridViewport_ = grid_->viewport();
    gridViewport_->installEventFilter(this);
}

// Grid operations

void RecordList::showRows(const data::Rows& rows, GridContent content, const QMap<int, int>& columnWidthsTwips)
{
    model_->setRows(rows);
    showModelRows(content, columnWidthsTwips);
}

void RecordList::showModelRows(GridContent content, const QMap<int, int>& columnWidthsTwips)
{
    content_ = content;
    const int columns = model_->columnCount();
    for (int c = 0; c < columns; ++c) {
        const auto width = columnWidthsTwips.find(c);
        const bool hidden = width != columnWidthsTwips.end() && *width == 0;
        grid_->setColumnHidden(c, hidden);
        if (width != columnWidthsTwips.end() && !hidden)
            grid_->setColumnWidth(c, ui::twipsToPixels(*width));
        else if (!hidden)
            grid_->setColumnWidth(c, grid_->horizontalHeader()->defaultSectionSize());
    }
    anchorRow_ = 0;
    setCurrentRow(1);
}

void RecordList::RefreshPrintDataList()
{
    QStringList columns;
    QList<qint64> keys;
    try {
        data::Database& db = window_.context().database();
        columns = db.query(QStringLiteral("select * from 打印数据 where 编号 is null")).columns;
        data::QueryCursor cursor = db.openCursor(QStringLiteral("select 编号 from 打印数据 order by 编号"));
        data::RawValues key;
        while (cursor.nextRaw(key))
            keys.append(key.value(0).integer);
    } catch (const data::DatabaseError&) {
        // The grid then shows no records.
        keys.clear();
    }
    // The grid reads the rows it shows by key range as they are asked for.
    auto read = [this](qint64 first, qint64 last) {
        try {
            return window_.context()
                .database()
                .query(QStringLiteral("select * from 打印数据 where 编号 between ? and ? order by 编号"), {first, last})
                .rows;
        } catch (const data::DatabaseError&) {
            return QList<data::Values>();
        }
    };
    model_->setKeyedRows(columns, keys, read);
    showModelRows(GridContent::Records, {{0, 0}});
    ShowCurrentRow();
}

void RecordList::ShowCurrentRow()
{
    const int r = currentRow();
    const MainWindowControls& c = window_.controls();
    c.currentRow->setText(QStringLiteral("当前行:") + QString::number(r));
    // With no current row the boxes, the edit mode and shownKey_ stay as they were.
    if (r <= 0)
        return;
    // isHidden tells whether the panel itself was hidden, so the test also holds while the window
    // is not yet on screen. This branch leaves the record boxes and shownKey_ alone, so the two
    // still belong together when the panel closes.
    if (!c.userPanel->isHidden()) {
        c.userCode->setText(cellText(r, 1));
        c.userName->setText(cellText(r, 2));
        c.userPassword->clear();
        return;
    }
    const data::LabelRecord record = recordOfGridRow(r);
    for (const data::RecordField& f : data::kRecordFields)
        boxOf(f)->setText(record.text(f));
    c.editMode->setText(kEditMode);
    // saveRecord updates the row with this key, even if the selection has moved since.
    shownKey_ = rowKey(r);
}

data::LabelRecord RecordList::recordShownFor(int gridRow) const
{
    return window_.controls().userPanel->isHidden() ? recordOfGridRow(gridRow) : recordInBoxes();
}

data::LabelRecord RecordList::recordOfGridRow(int gridRow) const { return data::recordOfRow(model_->row(gridRow - 1)); }

QList<bool> RecordList::RowMarks() const
{
    QList<bool> marks(gridRowCount() + 1, false);
    for (int r = 1; r < gridRowCount(); ++r)
        marks[r] = model_->isMarked(r - 1);
    return marks;
}

int RecordList::gridRowCount() const { return model_->rowCount() + 1; }

int RecordList::currentRow() const
{
    // selectedRows comes in no promised order, hence the search for the largest row. If nothing is
    // selected the current index decides; without one, -1 + 1 gives 0.
    const QModelIndexList selected = grid_->selectionModel()->selectedRows();
    int last = -1;
    for (const QModelIndex& index : selected)
        last = std::max(last, index.row());
    if (last < 0 && grid_->currentIndex().isValid())
        last = grid_->currentIndex().row();
    return last + 1;
}

void RecordList::setCurrentRow(int gridRow)
{
    if (gridRow < 1 || gridRow >= gridRowCount()) {
        // clear() drops the current index as well; otherwise currentRow would fall back to it and
        // still report a row.
        grid_->selectionModel()->clear();
        return;
    }
    const QModelIndex index = model_->index(gridRow - 1, 0);
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString RecordList::cellText(int gridRow, int column) const { return model_->text(gridRow - 1, column); }

QVariant RecordList::rowKey(int gridRow) const { return model_->value(gridRow - 1, 0); }

QList<int> RecordList::markedRows() const
{
    QList<int> rows;
    for (int r = 1; r < gridRowCount(); ++r)
        if (model_->isMarked(r - 1))
            rows.append(r);
    return rows;
}

// Rows outside the data, such as the heading row, are ignored by setMarked.
void RecordList::toggleRow(int gridRow) { model_->setMarked(gridRow - 1, !model_->isMarked(gridRow - 1)); }

void RecordList::markRange(const QString& rangeText)
{
    const std::optional<RowRange> range = parseRowRange(rangeText);
    if (!range)
        return;
    // With three data rows gridRowCount() is 4, so "2-4" toggles rows 2 and 3. Entering the same
    // range again takes the marks off.
    const int last = std::min(range->end, gridRowCount() - 1);
    for (int r = range->start; r <= last; ++r)
        toggleRow(r);
}

// Boxes

QLineEdit* RecordList::recordBox(int index) const { return window_.controls().recordBoxes[index]; }

QLineEdit* RecordList::quantityBox() const { return window_.controls().quantity; }

QLineEdit* RecordList::boxOf(const data::RecordField& field) const
{
    // A negative box index stands for the quantity box.
    return field.box < 0 ? quantityBox() : recordBox(field.box);
}

data::LabelRecord RecordList::recordInBoxes() const
{
    data::LabelRecord record;
    for (const data::RecordField& f : data::kRecordFields)
        record.setText(f, boxOf(f)->text());
    return record;
}

QString RecordList::editMode() const { return window_.controls().editMode->text(); }

// Commands

void RecordList::newRecord() { window_.controls().editMode->setText(kNewMode); }

void RecordList::saveRecord()
{
    // An invalid key makes storeRecord insert a new record.
    const QVariant key = editMode() == kNewMode ? QVariant() : shownKey_;
    try {
        storeRecord(window_.context().database(), key, recordInBoxes());
    } catch (const data::DatabaseError&) {
        ui::prompts().showNotice(QStringLiteral("数据保存"), QStringLiteral("请检查输入的数据"), true, 2000);
        // Returning before the refresh keeps the typed values in the boxes for correction.
        return;
    }
    RefreshPrintDataList();
}

void RecordList::deleteMarked()
{
    // The marks of the user list are not label records.
    if (content_ != GridContent::Records)
        return;
    // In new mode nothing is deleted, but the refresh below still clears the marks.
    if (editMode() != kNewMode) {
        QList<QVariant> keys;
        for (int r : markedRows())
            keys.append(rowKey(r));
        deleteRecords(window_.context().database(), keys);
    }
    RefreshPrintDataList();
}

void RecordList::emptyList()
{
    core::AppContext& ctx = window_.context();
    try {
        data::ClearTable(ctx.paths.databasePath(), ctx.settings.databasePassword, QStringLiteral("打印数据"));
    } catch (const data::DatabaseError& e) {
        ui::prompts().showNotice(QStringLiteral("清空打印数据"), e.description(), true, 3000);
    }
    // Runs after a failure too, so the grid is reloaded from the table either way.
    RefreshPrintDataList();
}

// Mouse on the grid, clicks in the record boxes

bool RecordList::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Compared with the viewport kept at installation: the grid may be half destroyed.
    if (watched == gridViewport_) {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse)
            return false;
        switch (type) {
        case QEvent::MouseButtonDblClick:
            // A right double-click is two right clicks: its second press is a press,
            // and its release toggles the row back.
            if (mouse->button() != Qt::RightButton) {
                toggleRow(currentRow());
                return true;
            }
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            // rowAt gives -1 below the last row, so the anchor becomes 0 and the selection is
            // cleared.
            anchorRow_ = grid_->rowAt(int(mouse->position().y())) + 1;
            setCurrentRow(anchorRow_);
            return true;
        case QEvent::MouseButtonRelease:
            // The row of the press counts, even if the mouse was released over another row.
            setCurrentRow(anchorRow_);
            if (mouse->button() == Qt::RightButton)
                toggleRow(currentRow());
            else if (mouse->button() == Qt::LeftButton)
                ShowCurrentRow();
            return true;
        // Consumed so that the grid does not start a drag selection of its own.
        case QEvent::MouseMove: return true;
        default: return false;
        }
    }
    if (type == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kRecordBoxCount; ++i)
            if (watched == recordBox(i))
                emit recordBoxClicked(i);
    }
    // The click goes on to the box, which still handles it as usual.
    return false;
}

}  // namespace bexil::mainwin
