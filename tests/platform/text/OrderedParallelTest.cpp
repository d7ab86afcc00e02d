#include "platform/text/OrderedParallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

struct Case {
    int count;
    int threads;
    int window;
    int stopAfter; // consumed items before the consumer says stop; -1: never
};

class OrderedParallelTest : public testing::TestWithParam<Case> { };

TEST_P(OrderedParallelTest, ResultsArriveInItemOrderAndStopEndsTheWalk)
{
    const Case c = GetParam();
    std::atomic<int> ahead { 0 };
    std::atomic<int> consumedSoFar { 0 };
    std::vector<int> seen;
    tw::orderedParallel<int>(
        c.count, c.threads,
        [&](int i) {
            // Later items finish first now and then, so order has to be restored.
            if (i % 3 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            ahead = std::max(ahead.load(), i - consumedSoFar.load());
            return i * 10;
        },
        [&](int i, int&& v) {
            EXPECT_EQ(v, i * 10);
            seen.push_back(i);
            consumedSoFar = i + 1;
            return c.stopAfter < 0 || int(seen.size()) < c.stopAfter;
        },
        c.window);
    const int expected = c.stopAfter < 0 ? c.count : std::min(c.count, c.stopAfter);
    ASSERT_EQ(int(seen.size()), expected);
    for (int i = 0; i < expected; ++i)
        EXPECT_EQ(seen[size_t(i)], i);
    // Workers never take an item more than a window past the consumer.
    EXPECT_LE(ahead.load(), std::max(c.window, c.threads) + 1);
}

INSTANTIATE_TEST_SUITE_P(Walks, OrderedParallelTest,
    testing::Values(Case { 0, 2, 8, -1 }, Case { 1, 4, 8, -1 }, Case { 500, 1, 8, -1 }, Case { 500, 2, 8, -1 },
        Case { 500, 4, 3, -1 }, Case { 500, 3, 16, 37 }, Case { 10, 2, 64, 1 }));

} // namespace
