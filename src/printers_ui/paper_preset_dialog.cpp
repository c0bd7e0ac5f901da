/*
 * Lays out three text boxes above an OK/Cancel row and keeps what was typed for the caller to
 * read. OK accepts the dialog whatever the boxes hold; the getters turn the text into a trimmed
 * name and two numbers each time they are called, so the caller reads them after exec() returns.
 */
#include "printers_ui/paper_preset_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "data/numbers.h"

namespace bexil::printers {

PaperPresetDialog::PaperPresetDialog(QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(this)), width_(new QLineEdit(this)), length_(new QLineEdit(this))
{
    setObjectName("PaperPresetDialog");
    setWindowTitle("添加纸张");
    name_->setObjectName("PresetName");
    width_->setObjectName("PresetWidth");
    length_->setObjectName("PresetLength");
    auto* form = new QFormLayout(this);
    // The first element spells out std::pair because the loop deduces its type from it; the other
    // two are plain braces.
    for (const auto& [box, caption] : {std::pair{name_, "名称"}, {width_, "宽度（毫米）"}, {length_, "高度（毫米）"}}) {
        box->setAccessibleName(caption);
        form->addRow(caption + QStringLiteral("："), box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PaperPresetDialog::presetName() const { return name_->text().trimmed(); }
double PaperPresetDialog::widthMm() const { return data::leadingNumber(width_->text()); }
double PaperPresetDialog::lengthMm() const { return data::leadingNumber(length_->text()); }

}  // namespace bexil::printers
