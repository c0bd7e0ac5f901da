#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace bexil::imports {

// Asks for the workbook to import, starting in `folder`; empty when cancelled.
using WorkbookChooser = std::function<QString(QWidget* parent, const QString& folder)>;

// The open dialog "选择文件..." with the filters "*.xls" and "*.xlsx".
QString chooseWorkbookByDialog(QWidget* parent, const QString& folder);

// The chooser the import commands use: the open dialog unless one was set (tests).
QString chooseWorkbook(QWidget* parent, const QString& folder);
// Replaces the chooser; an empty one gives the dialog back.
void setWorkbookChooser(WorkbookChooser chooser);

}  // namespace bexil::imports
