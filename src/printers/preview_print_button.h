#pragma once

#include <functional>

class QAction;
class QPrintPreviewDialog;

namespace bexil::printers {

// The preview's Print button; nullptr when the dialog has none.
QAction* printButton(QPrintPreviewDialog& preview);

// Makes the preview's Print button run `print` instead of Qt's own printing, so that a
// print from a preview goes through the program's job function like every other.
void routePrintButton(QPrintPreviewDialog& preview, std::function<void()> print);

}  // namespace bexil::printers
