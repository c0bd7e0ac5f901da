#pragma once

#include <QPagedPaintDevice>
#include <QPoint>
#include <functional>

namespace bexil::report {

// What drawing pages needs of the device that holds them (a printer, a PDF file, a
// print job's document) besides its painter: the next page, and where the printable
// area starts on the paper, in device pixels.
struct PageDevice {
    std::function<void()> newPage;
    QPoint printableCorner;
};

inline PageDevice pagesOf(QPagedPaintDevice& device)
{
    return {[&device] { device.newPage(); }, device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft()};
}

}  // namespace bexil::report
