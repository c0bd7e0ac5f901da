#pragma once

#include <QDialog>

class QLineEdit;

namespace bexil::printers {

// Asks for a new paper preset: its name and its size in millimetres.
class PaperPresetDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaperPresetDialog(QWidget* parent = nullptr);

    QString presetName() const;
    double widthMm() const;
    double lengthMm() const;

private:
    QLineEdit* name_;
    QLineEdit* width_;
    QLineEdit* length_;
};

}  // namespace bexil::printers
