// Tests of the tick counter and BusyDelay: full length across the wrap-around, BusyDelay(0),
// sleeping instead of spinning, and no event handled while it waits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/tickcounter.h"

namespace plendor {
namespace {

// A tick counter that moves by step on every reading after the first.
struct FakeTicks {
    std::uint32_t now;
    std::uint32_t step;
    int readings = 0;
    std::uint32_t operator()() {
        if (readings++ > 0) {
            now += step;
        }
        return now;
    }
};

TEST(BusyDelay, LastsItsFullLengthAcrossTheWrapAround) {
    const struct {
        std::uint32_t start;
        std::uint32_t step;
        std::int32_t ms;
    } cases[] = {
        {0xFFFFFF00u, 7, 500},  // wraps in the middle of the wait
        {0xFFFFFFFFu, 1, 3},    // wraps on the second reading
        {1000, 10, 100},        // no wrap: exactly 100 is not yet more than 100
    };
    for (const auto& c : cases) {
        FakeTicks fake{c.start, c.step};
        std::uint32_t last = c.start;
        BusyDelay(c.ms, [&] { return last = fake(); });
        const std::uint32_t elapsed = last - c.start;
        EXPECT_GT(elapsed, static_cast<std::uint32_t>(c.ms)) << "start " << c.start;
        EXPECT_LE(elapsed, static_cast<std::uint32_t>(c.ms) + c.step) << "start " << c.start;
    }
}

TEST(BusyDelay, ZeroReturnsOnceTheCounterHasMoved) {
    std::uint32_t readings[] = {500, 500, 500, 501, 502};
    int next = 0;
    BusyDelay(0, [&] { return readings[next++]; });
    EXPECT_EQ(next, 4);
}

TEST(BusyDelay, NegativeWaitsAsZero) {
    FakeTicks fake{42, 1};
    BusyDelay(-5, std::ref(fake));
    EXPECT_EQ(fake.readings, 2);
}

TEST(BusyDelay, WaitsOnTheRealCounterWithoutSpinning) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    BusyDelay(150);
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - wallStart)
                            .count();
    EXPECT_GE(wallMs, 150);
    EXPECT_LT(wallMs, 1000);
    EXPECT_LT(cpuMs, 75.0) << "BusyDelay kept a core busy";
}

TEST(BusyDelay, HandlesNoEventWhileItWaits) {
    int argc = 1;
    char name[] = "ticks_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    BusyDelay(20);
    EXPECT_FALSE(fired);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired) << "the timer event was lost rather than kept for later";
}

TEST(GetTickCount, CountsMilliseconds) {
    const std::uint32_t before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t passed = GetTickCount() - before;
    EXPECT_GE(passed, 29u);
    EXPECT_LT(passed, 500u);
}

}  // namespace
}  // namespace plendor
