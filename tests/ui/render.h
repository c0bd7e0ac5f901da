#pragma once

#include <QImage>
#include <QWidget>

namespace bexil::test {

// The widget as drawn, mask applied: pixels outside the mask stay transparent.
inline QImage renderWidget(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w.render(&img);
    return img;
}

}  // namespace bexil::test
