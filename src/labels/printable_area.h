#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

namespace bexil::report {
struct Report;
}

namespace bexil::labels {

struct LabelRequest;
struct LabelRun;

// How far ink reaches into the unprintable border at each side, twips (0 where it does not).
QMargins inkInBorder(const QRect& ink, QSize page, const QMargins& border);
// The sides and millimetres of that: "左边2.1毫米、上边0.8毫米"; "" when no side reaches
// a tenth of a millimetre into the border.
QString borderOverlapText(const QMargins& overlap);

// The room a label's ink leaves free at each edge of the page, twips.
QMargins blankEdges(const QRect& ink, QSize page);

// Whether a prepared label may print on the current printer's paper: when its ink would
// fall into the printer's unprintable border, the user is told the format, the sides and
// the millimetres and chooses to shift the label into the printable area (its margins
// moved) or to print it as designed; the choice is kept per format and printer and asked
// again only when askAgain is set (the preview). A label larger than the printable area
// cannot be shifted: the user chooses between printing it as designed and not at all.
// False when it is not to be printed. A printer without a border asks nothing.
bool fitPrintableArea(LabelRun& run, const LabelRequest& request, report::Report& label, QSize page, bool askAgain);

}  // namespace bexil::labels
