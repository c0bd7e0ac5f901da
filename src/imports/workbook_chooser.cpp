/*
 * Picks the workbook through a replaceable function, held in one static shared by chooseWorkbook
 * and setWorkbookChooser, and falls back to Qt's open dialog while that function is empty.
 */
#include "imports/workbook_chooser.h"

#include <QFileDialog>

#include "ui/file_dialogs.h"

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
    // Qt separates filters by two semicolons and starts with the first one.
    QFileDialog dialog(parent, QStringLiteral("选择文件..."), folder, workbookFilters().join(";;"));
    // ExistingFile limits the choice to one file, so the first of selectedFiles is the whole
    // answer.
    dialog.setFileMode(QFileDialog::ExistingFile);
    ui::useProgramLocale(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString chooseWorkbook(QWidget* parent, const QString& folder)
{
    const WorkbookChooser& chooser = installedChooser();
    return chooser ? chooser(parent, folder) : chooseWorkbookByDialog(parent, folder);
}

void setWorkbookChooser(WorkbookChooser chooser) { installedChooser() = std::move(chooser); }

}  // namespace bexil::imports
