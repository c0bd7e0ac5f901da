/*
 * Lets the import commands ask for a workbook through a replaceable function, kept in one static
 * variable for the whole process, and falls back to the file dialog while that function is empty.
 */
#include "imports/workbook_chooser.h"

#include <QFileDialog>

namespace bexil::imports {

namespace {
WorkbookChooser& installedChooser()
{
    static WorkbookChooser chooser;
    return chooser;
}
}  // namespace

QStringList workbookFilters()
{
    return {QStringLiteral("Excel 工作簿 (*.xls *.xlsx)"), QStringLiteral("*.xls"), QStringLiteral("*.xlsx")};
}

QString chooseWorkbookByDialog(QWidget* parent, const QString& folder)
{
    // Qt takes several filters as one string separated by ";;".
    return QFileDialog::getOpenFileName(parent, QStringLiteral("选择文件..."), folder, workbookFilters().join(";;"));
}

QString chooseWorkbook(QWidget* parent, const QString& folder)
{
    const WorkbookChooser& chooser = installedChooser();
    return chooser ? chooser(parent, folder) : chooseWorkbookByDialog(parent, folder);
}

void setWorkbookChooser(WorkbookChooser chooser) { installedChooser() = std::move(chooser); }

}  // namespace bexil::imports
