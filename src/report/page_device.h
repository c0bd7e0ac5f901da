#pragma once

#include <QPagedPaintDevice>
#include <QPoint>
#include <functional>

namespace bexil::report {

// What drawing pages needs of the device that holds them (a printer, a PDF file, a
// print job's document) besides its painter: the next page, where the printable area
// starts on the paper, in device pixels, and, where the device can, a page shown again.
struct PageDevice {
    std::function<void()> newPage;
    QPoint printableCorner;
    // Shows the page being drawn `copies` times in all, as that many pages of one content
    // (a job's PDF adds only a page object for each); empty where the device cannot:
    // draw the page again.
    std::function<void(int copies)> repeatPage = {};
};

inline PageDevice pagesOf(QPagedPaintDevice& device)
{
    return {[&device] { device.newPage(); }, device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft()};
}

}  // namespace bexil::report
