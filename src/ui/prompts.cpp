/*
 * Holds the one Prompts object the program's notices and questions go through, with plain message
 * boxes as the fallback until another is installed.
 */
#include "ui/prompts.h"

#include "ui/message_boxes.h"

namespace bexil::ui {
namespace {

// Plain message boxes; start-up installs the notice window in their place.
class MessageBoxPrompts : public Prompts {
public:
    // The auto-close flag and interval are ignored: the box stays until the user closes it. An
    // empty heading is left out so that the text does not start with a blank line.
    void showNotice(const QString& heading, const QString& message, bool, int) override
    {
        showMessageBox(heading.isEmpty() ? message : heading + "\n" + message, MessageIcon::None, QString());
    }
    void showNoticeDocked(const QString& heading, const QString& message, const QString& caption, bool, int) override
    {
        showMessageBox(heading + "\n" + message, MessageIcon::None, caption);
    }
    bool isNoticeOpen() const override { return false; }
    void message(const QString& text, MessageIcon icon, const QString& title) override
    {
        showMessageBox(text, icon, title);
    }
    bool askYesNo(const QString& text, MessageIcon icon, const QString& title) override
    {
        return askYesNoBox(text, icon, title);
    }
};

MessageBoxPrompts g_default;
Prompts* g_current = &g_default;

}  // namespace

Prompts& prompts() { return *g_current; }
// Null brings the message boxes back. The object is not owned, so it must outlive its time as the
// current one.
void setPrompts(Prompts* p) { g_current = p ? p : &g_default; }

}  // namespace bexil::ui
