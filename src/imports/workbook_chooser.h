#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace bexil::imports {

// Asks for the workbook to import, starting in `folder`; empty when cancelled.
using WorkbookChooser = std::function<QString(QWidget* parent, const QString& folder)>;

// The filters of the open dialog, the one showing both formats first.
QStringList workbookFilters();
// The open dialog "选择文件..." with workbookFilters().
QString chooseWorkbookByDialog(QWidget* parent, const QString& folder);

// The chooser the import commands use: the open dialog unless one was set (tests).
QString chooseWorkbook(QWidget* parent, const QString& folder);
// Replaces the chooser; an empty one gives the dialog back.
void setWorkbookChooser(WorkbookChooser chooser);

}  // namespace bexil::imports
