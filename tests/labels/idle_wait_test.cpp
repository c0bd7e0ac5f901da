#include <gtest/gtest.h>

#include "labels/idle_wait.h"

using bexil::labels::kCoarsePollMs;
using bexil::labels::kFinePollMs;
using bexil::labels::nextPollMs;

// Sparse while a job has long to go, every kFinePollMs around the moment the run's jobs
// end, sparse again for a printer that stays busy; never sparser than kCoarsePollMs.
TEST(IdleWait, AsksOftenerAsTheExpectedEndNears)
{
    struct Case {
        qint64 elapsedMs;
        std::optional<qint64> expectedMs;
        int nextMs;
    };
    const Case cases[] = {
        {0, std::nullopt, kFinePollMs}, {100, std::nullopt, 25},   {2000, std::nullopt, kCoarsePollMs},
        {0, 1000, kCoarsePollMs},       {800, 1000, 100},          {960, 1000, 20},
        {995, 1000, kFinePollMs},       {1030, 1000, kFinePollMs}, {1400, 1000, 100},
        {60000, 1000, kCoarsePollMs},   {0, 0, kFinePollMs},       {0, 100000, kCoarsePollMs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextPollMs(c.elapsedMs, c.expectedMs), c.nextMs)
            << c.elapsedMs << " of " << c.expectedMs.value_or(-1);
}
