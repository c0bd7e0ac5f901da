/*
 * Decides whether a label may go to the printer as it stands, by comparing the rectangle its ink
 * covers with the area the printer can reach. fitPrintableArea drives it: the border and the ink
 * give an overlap per side, the overlap becomes the text shown to the user, and shiftInto works
 * out the move for each axis. The answer is kept in the ini file under printer and format, so a
 * later print finds it there. Lengths are in twips up to the point where they are worded for the
 * user.
 */
#include "labels/printable_area.h"

#include <QStringList>
#include <cmath>

#include "core/ini_file.h"
#include "data/numbers.h"
#include "labels/label_printer.h"
#include "labels/print_run.h"
#include "report/ink_bounds.h"
#include "report/report_data.h"

namespace bexil::labels {
namespace {

const QString kSection = QStringLiteral("可打印区域");
const QString kTitle = QStringLiteral("打印提示");
constexpr double kTwipsPerMm = 1440 / 25.4;

// Less than this (0.3 mm) is within what the ink measure and the paper's own position in
// the printer are off by.
constexpr int kLeastOverlap = 17;

// Rounds to one decimal: 120 twips are 2.117 mm, times ten and rounded 21, shown as 2.1.
QString tenthsOfMm(int twips) { return data::formatNumber(std::round(twips / kTwipsPerMm * 10) / 10); }

// The key of the choice per printer and format; its value "1" shifts the label into the
// printable area, "0" prints it as designed, "" is not chosen yet.
QString keyOf(LabelPrinter& printer, const LabelRequest& request)
{
    return printer.deviceName() + "/" + request.formatName;
}

// The move that brings the ink inside the printable area along one axis, if there is one.
bool shiftInto(int inkLow, int inkHigh, int low, int high, int& by)
{
    // Both spans are inclusive at each end, so they compare directly. Ink that is too long returns
    // false and leaves by untouched. Otherwise one move is enough: ink 50 to 1000 in an area 100
    // to 2000 gives by = 50, and ink past the high end gives a negative move.
    if (inkHigh - inkLow > high - low)
        return false;
    by = inkLow < low ? low - inkLow : inkHigh > high ? high - inkHigh : 0;
    return true;
}

// A choice that cannot be kept holds for this label and is asked again next time.
void keepChoice(notices::Notices& notices, const QString& iniPath, const QString& key, bool shift)
{
    if (!core::WriteIni(iniPath, kSection, key, shift ? "1" : "0"))
        notices.showNotice(QString(), QStringLiteral("设置无法保存到") + iniPath, true, 3000);
}

}  // namespace

QMargins inkInBorder(const QRect& ink, QSize page, const QMargins& border)
{
    if (ink.isEmpty())
        return {};
    const QRect printable = QRect(QPoint(0, 0), page).marginsRemoved(border);
    // QRect's right() and bottom() are the last covered position, left + width - 1, for both
    // rectangles, so the differences need no correction.
    return QMargins(std::max(0, printable.left() - ink.left()), std::max(0, printable.top() - ink.top()),
                    std::max(0, ink.right() - printable.right()), std::max(0, ink.bottom() - printable.bottom()));
}

QString borderOverlapText(const QMargins& overlap)
{
    QStringList sides;
    const auto add = [&](const char* side, int twips) {
        if (twips >= kLeastOverlap)
            sides << QString::fromUtf8(side) + tenthsOfMm(twips) + QStringLiteral("毫米");
    };
    add("左边", overlap.left());
    add("上边", overlap.top());
    add("右边", overlap.right());
    add("下边", overlap.bottom());
    return sides.join(QStringLiteral("、"));
}

QMargins blankEdges(const QRect& ink, QSize page)
{
    // With no ink the whole page is free, seen from each edge.
    if (ink.isEmpty())
        return QMargins(page.width(), page.height(), page.width(), page.height());
    // The last position on the page is width - 1, in line with what right() returns.
    return QMargins(std::max(0, ink.left()), std::max(0, ink.top()), std::max(0, page.width() - 1 - ink.right()),
                    std::max(0, page.height() - 1 - ink.bottom()));
}

bool fitPrintableArea(LabelRun& run, const LabelRequest& request, report::Report& label, QSize page, bool askAgain)
{
    // Measuring is put off until something asks for the ink, then remembered. The printer may ask
    // through the callback below, and the later steps reuse the same rectangle.
    std::optional<QRect> measured;
    const auto ink = [&] {
        if (!measured)
            measured = report::inkBounds(label, report::ReportData::singleRow(), page);
        return *measured;
    };
    const QMargins border = run.printer.unprintableTwips([&] { return blankEdges(ink(), page); });
    if (border.isNull())
        return true;
    const QMargins overlap = inkInBorder(ink(), page, border);
    const QString sides = borderOverlapText(overlap);
    if (sides.isEmpty())
        return true;

    const QString queue = run.printer.deviceName();
    const QRect printable = QRect(QPoint(0, 0), page).marginsRemoved(border);
    int dx = 0;
    int dy = 0;
    // Shifting needs both axes to fit. This answer is not stored, so the question returns with the
    // next such label.
    if (!shiftInto(ink().left(), ink().right(), printable.left(), printable.right(), dx)
        || !shiftInto(ink().top(), ink().bottom(), printable.top(), printable.bottom(), dy))
        return run.notices.askYesNo("标签格式" + request.formatName + "的内容超出打印机" + queue + "的可打印区域（"
                                        + sides + "），移动后仍会被切掉。\n选“是”按设计打印，选“否”不打印这张标签。",
                                    notices::MessageIcon::Warning, kTitle);

    const QString key = keyOf(run.printer, request);
    QString kept = core::ReadIni(run.iniPath, kSection, key);
    // Any stored value other than "1" or "0" counts as not chosen and leads to the question.
    if (askAgain || (kept != "1" && kept != "0")) {
        const bool shift = run.notices.askYesNo("标签格式" + request.formatName + "有内容落在打印机" + queue
                                                    + "的不可打印边距内（" + sides
                                                    + "），按设计打印会被切掉。\n选“是”将标签移入可打印区域，选“否”按"
                                                      "设计打印。这个选择对该格式和打印机保留。",
                                                notices::MessageIcon::Warning, kTitle);
        kept = shift ? "1" : "0";
        keepChoice(run.notices, run.iniPath, key, shift);
    }
    if (kept == "1") {
        // Changes the caller's report in place. The moves come from the raw ink position, so a
        // side too slight to be named in the message is still corrected: 40 twips over at the left
        // and 10 at the top move the label by both.
        label.leftMargin += dx;
        label.topMargin += dy;
    }
    return true;
}

}  // namespace bexil::labels
