/*
 * Joins file names to the source and build folders compiled in as macros; outputPath also creates
 * its folder on each call.
 */
#include "support/test_paths.h"

#include <QDir>

namespace bexil::test {

QString fixturePath(const QString& name) { return QStringLiteral(BEXIL_SOURCE_DIR "/tests/fixtures/") + name; }

QString outputPath(const QString& name)
{
    const QString dir = QStringLiteral(BEXIL_BINARY_DIR "/test-output");
    QDir().mkpath(dir);
    return dir + "/" + name;
}

}  // namespace bexil::test
