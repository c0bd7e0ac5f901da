/*
 * Supplies the maker's address and a version caption filled in from kRevision.
 */
#include "app/about.h"

#include "build_info.h"

namespace bexil::app {

QString makerAddress() { return QStringLiteral("https://bexil.example.com"); }

QString descriptionCaption() { return QStringLiteral("bexil 标签打印系统  版本 %1").arg(kRevision); }

}  // namespace bexil::app
