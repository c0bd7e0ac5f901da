#pragma once

namespace bexil::mainwin {
class MainWindow;
}

namespace bexil::imports {

// Wires the Excel imports to the main window: "导入打印数据" (XPButton14, label
// records, once a label format is chosen) and "XLS导入" (XPButton11 on the user
// panel). Both ask for the workbook (chooseWorkbook), show their progress on
// ProgressBar1 and refresh the list the table is shown in.
void attachImportCommands(mainwin::MainWindow& window);

}  // namespace bexil::imports
