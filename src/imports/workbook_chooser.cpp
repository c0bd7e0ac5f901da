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

QString chooseWorkbookByDialog(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("选择文件..."), folder,
                                        QStringLiteral("*.xls;;*.xlsx"));
}

QString chooseWorkbook(QWidget* parent, const QString& folder)
{
    const WorkbookChooser& chooser = installedChooser();
    return chooser ? chooser(parent, folder) : chooseWorkbookByDialog(parent, folder);
}

void setWorkbookChooser(WorkbookChooser chooser) { installedChooser() = std::move(chooser); }

}  // namespace bexil::imports
