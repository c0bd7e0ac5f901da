#pragma once

#include <QDialog>
#include <QSizeF>
#include <optional>

#include "labels/a4_sheet.h"

class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace bexil::labels {

// Asks how "导出PDF" lays out the labels of a format: one page per label ("每张标签一页")
// or A4 sheets ("A4纸排列") with columns, rows, margins and gaps in millimetres. Accepts
// an A4 sheet only when its labels fit on the paper; otherwise it says why and stays open.
class TagsPdfDialog : public QDialog {
    Q_OBJECT
public:
    TagsPdfDialog(const QString& format, QSizeF labelMm, const A4Sheet& sheet, QWidget* parent = nullptr);

    // The A4 sheet chosen; nullopt for one page per label.
    std::optional<A4Sheet> sheet() const;

    void accept() override;

private:
    QSizeF labelMm_;
    QRadioButton* labelPages_;
    QRadioButton* a4_;
    QSpinBox* columns_;
    QSpinBox* rows_;
    QDoubleSpinBox* left_;
    QDoubleSpinBox* top_;
    QDoubleSpinBox* columnGap_;
    QDoubleSpinBox* rowGap_;
    QLabel* refusal_;
};

}  // namespace bexil::labels
