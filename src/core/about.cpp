/*
 * Supplies two fixed texts, the second of which takes its version from kRevision.
 */
#include "core/about.h"

#include "build_info.h"

namespace bexil::core {

QString makerAddress() { return QStringLiteral("https://bexil.example.com"); }

QString descriptionCaption() { return QStringLiteral("bexil 标签打印系统  版本 %1").arg(kRevision); }

}  // namespace bexil::core
