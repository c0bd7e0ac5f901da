#pragma once

class QFileDialog;

namespace bexil::ui {

// Qt's own file dialog writes its 修改日期 column in the desktop's locale and its 类型
// column untranslated, whatever the program's; this makes it write the dates in QLocale's
// default and the types in Qt's translated file-dialog texts, as the rest of the dialog.
void useProgramLocale(QFileDialog& dialog);

}  // namespace bexil::ui
