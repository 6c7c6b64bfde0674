#pragma once

#include <cstdint>

namespace dawdle::Calendar {

/// The local time in steps of 100 ns, for seeding a generator of its own. Every read gives a later tick than the
/// read before, also within one frame of a calendar that was set, so that a run with a set calendar reads the same
/// ticks every time.
std::int64_t LocalTicks();

} // namespace dawdle::Calendar
