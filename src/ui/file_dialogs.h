#pragma once

class QFileDialog;

namespace bexil::ui {

// Qt's own file dialog writes its 修改日期 column in the desktop's locale whatever the
// program's; this makes it write the dates in QLocale's default, as the rest of the program.
void datesInDefaultLocale(QFileDialog& dialog);

}  // namespace bexil::ui
