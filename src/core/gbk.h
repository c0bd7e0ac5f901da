#pragma once

#include <QByteArray>
#include <QString>

namespace bexil::core {

// Code page 936, the ANSI code page of a Simplified-Chinese desktop.
QString fromGbk(const QByteArray& bytes);
QByteArray toGbk(const QString& text);

}  // namespace bexil::core
