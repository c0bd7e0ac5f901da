/*
 * Finds the Print action of Qt's preview dialog by its translated text and puts a callback in
 * place of the dialog's own handler; without such an action nothing changes.
 */
#include "printers/preview_print_button.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>

namespace bexil::printers {

QAction* printButton(QPrintPreviewDialog& preview)
{
    // Qt names the action only by its (translated) text.
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void routePrintButton(QPrintPreviewDialog& preview, std::function<void()> print)
{
    QAction* action = printButton(preview);
    if (!action)
        return;
    // Otherwise Qt's handler would print as well. This also drops a callback routed earlier, since
    // it has the preview as its context.
    QObject::disconnect(action, &QAction::triggered, &preview, nullptr);
    QObject::connect(action, &QAction::triggered, &preview, [print = std::move(print)] { print(); });
}

}  // namespace bexil::printers
