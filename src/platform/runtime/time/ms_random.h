#pragma once

#include <cstdint>

namespace dawdle::Quillora {

/// A linear congruential generator, whose seeded sequence is the same on every device.
class MSRandom {
public:
    /// Seeded with the seconds since 1970.
    MSRandom();
    explicit MSRandom(std::int64_t seed) : seed(seed) {}

    /// From 0 to 32767.
    int Next();
    std::int64_t RandomTable() { return Next(); }
    // Below `max`; an empty range is no limit.
    int Next(int max);
    int Next(int min, int max);

    std::int64_t seed;
};

} // namespace dawdle::Quillora
