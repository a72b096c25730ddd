// The millisecond tick counter and BusyDelay.
#include "platform/tickcounter.h"

#include <chrono>
#include <thread>

namespace plendor {

std::uint32_t GetTickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void BusyDelay(std::int32_t ms, const TickSource& ticks) {
    // A negative length would turn into a wait of nearly 50 days in the unsigned comparison.
    const std::uint32_t length = ms > 0 ? static_cast<std::uint32_t>(ms) : 0;
    const std::uint32_t start = ticks();
    while (static_cast<std::uint32_t>(ticks() - start) <= length) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace plendor
