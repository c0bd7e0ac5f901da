#include "ui/prompts.h"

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

// Plain message boxes; the notice window replaces the notice calls at start-up.
class MessageBoxPrompts : public Prompts {
public:
    void showNotice(const QString& heading, const QString& message, bool, int) override
    {
        this->message(heading.isEmpty() ? message : heading + "\n" + message, MessageIcon::None, QString());
    }
    void showNoticeDocked(const QString& heading, const QString& message, const QString& caption, bool, int) override
    {
        this->message(heading + "\n" + message, MessageIcon::None, caption);
    }
    bool isNoticeOpen() const override { return false; }
    void message(const QString& text, MessageIcon icon, const QString& title) override
    {
        QMessageBox box(toQt(icon), title, text, QMessageBox::Ok);
        box.exec();
    }
    bool askYesNo(const QString& text, MessageIcon icon, const QString& title) override
    {
        QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

MessageBoxPrompts g_default;
Prompts* g_current = &g_default;

}  // namespace

Prompts& prompts() { return *g_current; }
void setPrompts(Prompts* p) { g_current = p ? p : &g_default; }

}  // namespace bexil::ui
