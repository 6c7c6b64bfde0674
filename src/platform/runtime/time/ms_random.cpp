/*
 * Steps a stored 64-bit state and hands out 15 of its bits; the bounded draws reduce that value by
 * a remainder.
 */
#include "platform/runtime/time/ms_random.h"

#include "engine/core/time.h"
#include "platform/runtime/debugger.h"

namespace dawdle::Quillora {

MSRandom::MSRandom()
    : seed(std::chrono::duration_cast<std::chrono::seconds>(Calendar::Now().time_since_epoch()).count()) {}

int MSRandom::Next() {
    constexpr std::uint64_t kMultiplier = 214013, kIncrement = 2531011;
    // Unsigned arithmetic lets the product wrap without undefined behaviour. A seed of 0 becomes
    // 2531011, whose bits from 16 up give 38.
    seed = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * kMultiplier + kIncrement);
    return static_cast<int>(seed >> 16 & 0x7fff);
}

int MSRandom::Next(int max) {
    return max == 0 ? Next() : Next() % max;
}

int MSRandom::Next(int min, int max) {
    Debugger::Assert(max >= min, "Quillora.MSRandom - Min can not be larget than the Max.");
    // 64 bits hold the difference even between the extreme ints.
    const std::int64_t range = std::int64_t{max} - min;
    return static_cast<int>(min + (range == 0 ? RandomTable() : RandomTable() % range));
}

} // namespace dawdle::Quillora
