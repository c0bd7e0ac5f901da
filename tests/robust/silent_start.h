#pragma once

#include <QProcess>
#include <gtest/gtest.h>

#include "support/temp_deployment.h"

namespace bexil::test {

// The next start of the deployment opens its database without a word.
inline void expectSilentNextStart(TempDeployment& dep)
{
    dep.context().db.reset();
    QProcess start;
    start.start(QStringLiteral(ROBUST_CHILD), {"start", dep.folder()});
    ASSERT_TRUE(start.waitForFinished(30000));
    EXPECT_EQ(start.exitCode(), 0);
    EXPECT_EQ(start.readAllStandardOutput(), "");
}

}  // namespace bexil::test
