#pragma once

#include <QString>

namespace bexil::test {

// tests/fixtures of the source tree.
QString fixturePath(const QString& name);
// A folder under the build tree for files a person may want to look at (images, PDFs).
QString outputPath(const QString& name);

}  // namespace bexil::test
