#include "ui/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

// Keeps the box wide enough for its whole title; Qt sizes it by its text alone, so a
// short text ends with the title cut to its first character.
void fitTitle(QMessageBox& box)
{
    const int width = widthForTitle(box.windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

int widthForTitle(const QString& title)
{
    // Room beside the title: the window's icon, its three buttons and their margins.
    constexpr int kTitleBarRoom = 160;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void showMessageBox(const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok);
    fitTitle(box);
    box.exec();
}

bool askYesNoBox(const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No);
    fitTitle(box);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace bexil::ui
