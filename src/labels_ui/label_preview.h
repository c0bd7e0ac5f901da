#pragma once

#include <functional>

class QWidget;

namespace bexil::report {
class ReportPreview;
}

namespace bexil::labels {

struct LabelRequest;
struct LabelRun;

// "预  览" after its format check: copies = the quantity rounded (1 for fewer than one),
// the printer setup window, the label prepared as for printing, the width and height
// checks (messages with both numbers in twips), then the modeless preview of the label
// with its detail reaching the page's bottom. The preview logs nothing; its Print button
// prints the record as "打印当前" does (quantity, checks, print log row, messages).
// Returns the preview, or nullptr when a check refused.
report::ReportPreview* PreviewLabel(LabelRun& run, const LabelRequest& request,
                                    const std::function<void()>& showSetupWindow, QWidget* parent);

}  // namespace bexil::labels
