#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include "data/database.h"
#include "data/label_record.h"

class QLineEdit;
class QTableView;

namespace bexil::mainwin {

class MainWindow;
class QueryTableModel;

// What the grid MSHFlexGrid2 shows: the label records of 打印数据, or the users of
// company while the user panel Frame4 is open.
enum class GridContent { Records, Users };

// The record list of the main window: the grid MSHFlexGrid2 with its row marks,
// the record boxes Text1_0..Text1_10 and Text2, the edit mode in Label12 and the
// record commands. Grid rows are numbered as the user sees them: row 0 is the
// heading row, rows 1 to gridRowCount() - 1 hold data.
class RecordList : public QObject {
    Q_OBJECT
public:
    explicit RecordList(MainWindow& window);

    // Shared grid operations.
    // Refills the grid from 打印数据 (column 0, 编号, hidden), clears the marks,
    // makes row 1 current and runs ShowCurrentRow. The grid keeps the keys and reads
    // the rows it shows from the database as they are asked for.
    void RefreshPrintDataList();
    // Copies the current grid row into the record boxes (or, while Frame4 is open,
    // column 1 into Text8, column 2 into Text9 and empties Text10); shows
    // "当前行:" + row in Label15 and sets the edit mode to "编辑".
    void ShowCurrentRow();
    // The record the boxes hold once ShowCurrentRow has run for a grid row, read from the
    // grid's rows; while the user panel is open, the record the boxes hold now (they keep it).
    data::LabelRecord recordShownFor(int gridRow) const;
    // One flag per grid row, indexed 0 to gridRowCount() (entry 0 is never set).
    QList<bool> RowMarks() const;

    // Shows the result of any query in the grid (the users code uses this for
    // company). Column widths in twips by column; a width of 0 hides the column,
    // unlisted columns keep the default width. Clears the marks and makes row 1
    // current; it does not run ShowCurrentRow.
    void showRows(const data::Rows& rows, GridContent content, const QMap<int, int>& columnWidthsTwips = {});
    GridContent content() const { return content_; }

    QTableView* grid() const { return grid_; }
    QueryTableModel* model() const { return model_; }
    // Rows of the grid including the heading row (1 when there is no data row).
    int gridRowCount() const;
    // The last row of the grid's selection; 0 when there is none.
    int currentRow() const;
    // Makes a row the current row and the whole selection (as the print run needs).
    void setCurrentRow(int gridRow);
    // The text of a cell by grid row and column; empty outside the grid.
    QString cellText(int gridRow, int column) const;
    // The key in column 0 of a grid row (编号 for records, id for users).
    QVariant rowKey(int gridRow) const;
    // The grid rows (1-based) whose mark is set, in order.
    QList<int> markedRows() const;
    // Toggles the mark and colour of one row (double-click, right-click).
    void toggleRow(int gridRow);
    // Toggles rows start..end typed as "start-end" (the Text13 range); rows
    // beyond the last grid row are ignored; "1-1", "3-2", "0-4", "abc" mark nothing.
    void markRange(const QString& rangeText);

    // The record box Text1_<index> (0 to 10) and the quantity box Text2.
    QLineEdit* recordBox(int index) const;
    QLineEdit* quantityBox() const;
    // The box of a field of the label record.
    QLineEdit* boxOf(const data::RecordField& field) const;
    // The record as the boxes hold it.
    data::LabelRecord recordInBoxes() const;
    // The edit mode shown in Label12: "新增", "编辑" or empty (counts as "编辑").
    QString editMode() const;

    // Record commands (the buttons XPButton13, XPButton17, XPButton15, XPButton16, XPButton24).
    void newRecord();
    void saveRecord();
    void deleteMarked();
    void emptyList();

signals:
    // A click in a record box Text1_<index>, after its text was selected.
    void recordBoxClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    // Sets the column widths of the rows the model now holds, clears the marks and makes row 1 current.
    void showModelRows(GridContent content, const QMap<int, int>& columnWidthsTwips);
    data::LabelRecord recordOfGridRow(int gridRow) const;

    MainWindow& window_;
    QTableView* grid_ = nullptr;
    QWidget* gridViewport_ = nullptr;
    QueryTableModel* model_ = nullptr;
    GridContent content_ = GridContent::Records;
    int anchorRow_ = 0;
    // The key of the row ShowCurrentRow last copied into the boxes.
    QVariant shownKey_;
};

}  // namespace bexil::mainwin
