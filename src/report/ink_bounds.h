#pragma once

#include <QRect>
#include <QSize>

#include "report/report_data.h"
#include "report/report_model.h"

namespace bexil::report {

// Where the first page of a report puts ink, in twips from the paper's top-left corner:
// the page drawn as the renderer draws it, without the cut at the paper, at 200 dpi, a
// pixel at least half black counting as ink. What overhangs the paper shows as ink
// outside (0, 0, pageTwips); a report that draws nothing gives an empty rectangle.
QRect inkBounds(const Report& report, const ReportData& data, QSize pageTwips);

}  // namespace bexil::report
