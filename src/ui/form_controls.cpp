/*
 * Builds and places form controls from designer coordinates in twips, and adds password and
 * select-all behaviour to text boxes. The parent passed in owns each new control.
 */
#include "ui/form_controls.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ui/fonts.h"

namespace bexil::ui {

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    // Each value is cut to whole pixels by itself: 100 twips become 6 pixels.
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QFont formFont(const QString& family, int points, bool bold)
{
    QFont font(family);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    placeTwips(label, left, top, width, height);
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& accessibleName, int left, int top, int width,
                      int height)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    placeTwips(box, left, top, width, height);
    return box;
}

void makePasswordBox(QLineEdit* box)
{
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

namespace {

// Selects a box's text after the focus or click has placed the cursor.
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::MouseButtonRelease) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The filter runs before the box handles the event, and that handling can clear this
            // selection; the zero timer selects again once it is done.
            box->selectAll();
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        // Returning false lets the box process the event normally.
        return false;
    }
};

}  // namespace

// The box owns the filter, so both go together. Call this once per box, as each call adds another
// filter.
void selectAllOnFocusAndClick(QLineEdit* box) { box->installEventFilter(new SelectAllFilter(box)); }

}  // namespace bexil::ui
