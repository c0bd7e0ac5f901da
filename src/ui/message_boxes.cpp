#include "ui/message_boxes.h"

#include <QMessageBox>

namespace bexil::ui {
namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation:
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void showMessageBox(const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok);
    box.exec();
}

bool askYesNoBox(const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace bexil::ui
