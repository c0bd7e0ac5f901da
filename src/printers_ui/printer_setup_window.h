#pragma once

#include <QList>

#include "printers/papers.h"
#include "ui/skinned_window.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace bexil::ui {
class XPButton;
}

namespace bexil::printers {

class ClickableLabel;

// The printer setup window "打印机设置" (frmPrn): the default printer, the installed
// printers, the papers of the printer, orientation, copies, the standard printer dialog,
// and deleting, selecting and adding paper presets. Filled when it is made.
class PrinterSetupWindow : public ui::SkinnedWindow {
    Q_OBJECT
public:
    // applicationTitle is the title of its message boxes.
    explicit PrinterSetupWindow(const QString& applicationTitle, QWidget* parent = nullptr);

    // Fills the window from the printers.
    void prninit();

private:
    void load();
    void FillPrinterList();
    void FillPaperList(const QString& printer, const QString& port);
    void SelectCurrentPaper(int count);
    void placeDefaultPaper();

    void showPrinterFrame();
    void printerDoubleClicked();
    void paperDoubleClicked();
    void orientationChosen(int index);
    void setCopiesClicked();
    void printerPropertiesClicked();
    void deleteFormClicked();
    void selectFormClicked();
    void addFormClicked();
    void ChooseForm(const QString& form);
    // The selected paper's name in front of its first " -"; "" with no paper selected.
    QString selectedForm() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QString applicationTitle_;
    ClickableLabel* label1_;
    ClickableLabel* label2_;
    ClickableLabel* label3_;
    QRadioButton* option1_[2];
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QListWidget* list1_;
    QListWidget* list2_;
    QLineEdit* text1_;
    QList<Paper> paperTable_;  // row i for list index i
};

}  // namespace bexil::printers
