#pragma once

#include <QString>

namespace bexil::ui {

class ProgressBar;

// What a progress bar shows for a file being written: the file's name, elided in the
// middle when the bar is too narrow for it, so its start and its type stay in view.
QString fileNameToFit(const ProgressBar& bar, const QString& path);

}  // namespace bexil::ui
