/*
 * Builds the layout form and lets it close with OK only when the choice can be used. The A4 radio
 * button governs the rest: it enables the six number boxes, decides whether sheet() returns a
 * value, and so whether accept() checks anything. The caller reads sheet() after exec() has
 * returned Accepted.
 */
#include "labels_ui/tags_pdf_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/message_boxes.h"

namespace bexil::labels {
namespace {

// Adds one captioned number box. A QSpinBox holds a count from 1 to 50; the other kind holds
// millimetres from 0 to 297 with one decimal.
template <class Box>
Box* addBox(QFormLayout* form, QWidget* parent, const char* name, const QString& caption, double value)
{
    auto* box = new Box(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    // Decided at compile time, because QSpinBox has no setDecimals().
    if constexpr (std::is_same_v<Box, QSpinBox>) {
        box->setRange(1, 50);
    } else {
        box->setRange(0, 297);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" 毫米"));
    }
    // Comes after the range and decimals, since setValue() fits the value to those in force: with
    // a QDoubleSpinBox's default maximum of 99.99, a margin of 120 would be cut down.
    box->setValue(value);
    form->addRow(caption + QStringLiteral("："), box);
    return box;
}

}  // namespace

TagsPdfDialog::TagsPdfDialog(const QString& format, QSizeF labelMm, const A4Sheet& sheet, QWidget* parent)
    : QDialog(parent), labelMm_(labelMm)
{
    setObjectName("TagsPdfDialog");
    setWindowTitle(QStringLiteral("导出PDF - ") + format);
    setMinimumWidth(ui::widthForTitle(windowTitle()));
    auto* form = new QFormLayout(this);
    labelPages_ = new QRadioButton(QStringLiteral("每张标签一页"), this);
    labelPages_->setObjectName("LabelPages");
    labelPages_->setAccessibleName(labelPages_->text());
    a4_ = new QRadioButton(QStringLiteral("A4纸排列"), this);
    a4_->setObjectName("A4Sheets");
    a4_->setAccessibleName(a4_->text());
    // The dialog opens on this choice even when a kept sheet is passed in; the sheet only fills
    // the boxes.
    labelPages_->setChecked(true);
    form->addRow(labelPages_);
    form->addRow(a4_);
    columns_ = addBox<QSpinBox>(form, this, "Columns", QStringLiteral("列数"), sheet.columns);
    rows_ = addBox<QSpinBox>(form, this, "Rows", QStringLiteral("行数"), sheet.rows);
    left_ = addBox<QDoubleSpinBox>(form, this, "SheetLeft", QStringLiteral("左边距"), sheet.left);
    top_ = addBox<QDoubleSpinBox>(form, this, "SheetTop", QStringLiteral("上边距"), sheet.top);
    columnGap_ = addBox<QDoubleSpinBox>(form, this, "ColumnGap", QStringLiteral("列间距"), sheet.columnGap);
    rowGap_ = addBox<QDoubleSpinBox>(form, this, "RowGap", QStringLiteral("行间距"), sheet.rowGap);
    for (QWidget* box : std::initializer_list<QWidget*>{columns_, rows_, left_, top_, columnGap_, rowGap_}) {
        // Matches the unchecked A4 button at the start. From then on toggled carries the state, so
        // choosing the other button disables the boxes again but keeps their values.
        box->setEnabled(false);
        connect(a4_, &QRadioButton::toggled, box, &QWidget::setEnabled);
    }
    refusal_ = new QLabel(this);
    refusal_->setObjectName("SheetRefusal");
    refusal_->setStyleSheet("color: red;");
    refusal_->setWordWrap(true);
    refusal_->setAccessibleName(QStringLiteral("排版提示"));
    form->addRow(refusal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("TagsPdfButtons");
    const std::pair<QDialogButtonBox::StandardButton, const char*> captions[] = {{QDialogButtonBox::Ok, "确定"},
                                                                                 {QDialogButtonBox::Cancel, "取消"}};
    for (const auto& [which, caption] : captions) {
        QPushButton* b = buttons->button(which);
        b->setText(QString::fromUtf8(caption));
        b->setAccessibleName(b->text());
        b->setObjectName(which == QDialogButtonBox::Ok ? "TagsPdfOk" : "TagsPdfCancel");
    }
    form->addRow(buttons);
    // accept() is virtual, so this reaches the check in TagsPdfDialog::accept() although the base
    // class is named.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<A4Sheet> TagsPdfDialog::sheet() const
{
    if (!a4_->isChecked())
        return std::nullopt;
    // Filled by position, so the values must follow the order of A4Sheet's fields.
    return A4Sheet{columns_->value(), rows_->value(),      left_->value(),
                   top_->value(),     columnGap_->value(), rowGap_->value()};
}

void TagsPdfDialog::accept()
{
    if (const std::optional<A4Sheet> s = sheet()) {
        const QString why = a4Refusal(*s, labelMm_);
        refusal_->setText(why);
        // Read out as well as shown in red.
        refusal_->setAccessibleDescription(why);
        // An empty text means the sheet fits. Otherwise the dialog stays open with the user's
        // values for correction.
        if (!why.isEmpty())
            return;
    }
    QDialog::accept();
}

}  // namespace bexil::labels
