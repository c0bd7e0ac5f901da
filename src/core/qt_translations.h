#pragma once

class QCoreApplication;

namespace bexil::core {

// Gives Qt's own texts (the buttons of message boxes, the file, print and preview
// dialogs) in Chinese whatever the desktop's locale, as the program's own texts are, and
// makes Chinese the default locale, so dates, day and month names are Chinese as well.
// False when Qt's Chinese translation (qtbase_zh_CN.qm) is not installed.
bool installQtChineseTexts(QCoreApplication& app);

}  // namespace bexil::core
