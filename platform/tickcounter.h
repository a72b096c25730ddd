// The millisecond tick counter and BusyDelay, the blocking wait of the game's animations.
#pragma once

#include <cstdint>
#include <functional>

namespace plendor {

// Milliseconds from a monotonic clock (counting from system start), as a 32-bit counter that
// wraps around at 2^32.
std::uint32_t GetTickCount();

using TickSource = std::function<std::uint32_t()>;

// Blocks until strictly more than ms milliseconds have passed on the tick counter, the elapsed
// time taken modulo 2^32, so a wait across the counter's wrap-around lasts its full length. It
// sleeps about a millisecond between readings instead of spinning. It handles no window event:
// nothing repaints and no input is taken until it returns, so a window must have repainted what
// it drew before calling it. A negative ms waits as 0 does.
void BusyDelay(std::int32_t ms, const TickSource& ticks = GetTickCount);

}  // namespace plendor
