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
// the printer setup window, the label prepared as for printing with its detail as high
// as the page, then the width and height checks (messages with both numbers in twips)
// and the modeless preview. Nothing is logged. Returns the preview, or nullptr when a
// check refused.
report::ReportPreview* PreviewLabel(LabelRun& run, const LabelRequest& request,
                                    const std::function<void()>& showSetupWindow, QWidget* parent);

}  // namespace bexil::labels
