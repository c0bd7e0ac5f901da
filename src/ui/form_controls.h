#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace bexil::ui {

// Places a control at left, top with width and height, all in twips.
void placeTwips(QWidget* control, int left, int top, int width, int height);

// A font by its Windows name and size in points.
QFont formFont(const QString& family, int points, bool bold = false);

// A named label and a named text box as the forms' designers laid them out (twips).
// A label speaks its text to assistive technology; a box speaks its accessible name.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height);
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& accessibleName, int left, int top, int width,
                      int height);

// Makes the box a password box that shows "*" for each character, as the forms' do.
void makePasswordBox(QLineEdit* box);

// Selects all text of the box whenever it gains the focus or is clicked.
void selectAllOnFocusAndClick(QLineEdit* box);

}  // namespace bexil::ui
