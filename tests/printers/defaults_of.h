#pragma once

#include <gtest/gtest.h>

#include "printers/queue_defaults.h"

namespace bexil::test {

// The defaults the print system holds for the queue; a failed read fails the test.
inline printers::DevMode defaultsOf(const QString& queue)
{
    printers::DevMode mode;
    EXPECT_TRUE(printers::readDevMode(queue, mode));
    return mode;
}

}  // namespace bexil::test
