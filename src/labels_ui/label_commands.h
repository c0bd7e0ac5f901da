#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_run.h"
#include "labels_ui/tags_pdf_command.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace bexil::mainwin {
class MainWindow;
}

namespace bexil::labels {

class LabelPrinter;
class LayoutView;

// The label commands of the main window: the format list Combo1, the label-settings
// panel Frame2 (XPButton3 opens and closes it, XPButton4 saves, a click in a record box
// chooses its field, XPButton25 the barcode of 货号, Check3 makes print-all one job),
// "拖放排版" XPButton27 the drag-and-drop layout view, "打印当前" XPButton23, "打印全部" XPButton1, "预  览" XPButton2
// and "导出PDF" XPButton26. Owns the label templates of the run. A failure of the database or the printer ends the
// command with a message box carrying the failure's text.
class LabelCommands : public QObject {
public:
    LabelCommands(mainwin::MainWindow& window, std::unique_ptr<LabelPrinter> printer,
                  std::function<void()> showSetupWindow);
    ~LabelCommands() override;

    void selectFormat();
    void togglePanel();
    void chooseField(int recordBox);
    void chooseBarcode();
    void saveSetting();
    void printCurrent();
    void printAll();
    void preview();
    void exportPdf();
    void openLayout();

    // What "导出PDF" asks; the dialogs by default.
    TagsPdfQuestions pdfQuestions;

private:
    bool formatChosen(int intervalMs);
    // The record with the chosen format.
    LabelRequest request(data::LabelRecord record) const;
    LabelRun run();
    void loadFieldSetting();
    void showSizeAndWidth(bool visible);
    void showBarcodeChoices(bool visible);
    void showBarcodeWidthNeeded();
    void guarded(const std::function<void()>& command);
    // The panel shows the field the layout view selected or changed, with its numbers there.
    void followLayoutView(const QString& field);

    mainwin::MainWindow& window_;
    std::unique_ptr<LabelPrinter> printer_;
    std::function<void()> showSetupWindow_;
    LabelTemplates templates_;
    bool unloading_ = false;
    QComboBox* formats_;
    QGroupBox* commandFrame_;
    QGroupBox* panel_;
    QLineEdit* left_;
    QLineEdit* top_;
    QLineEdit* size_;
    QLineEdit* width_;
    QPointer<LayoutView> layoutView_;
};

// Attaches the label commands to the window, printing on the current printer and
// showing the printer setup window before a preview. They live as long as the window.
void attachLabelCommands(mainwin::MainWindow& window);
// The same with another printer and setup step (tests).
LabelCommands* attachLabelCommands(mainwin::MainWindow& window, std::unique_ptr<LabelPrinter> printer,
                                   std::function<void()> showSetupWindow);

}  // namespace bexil::labels
