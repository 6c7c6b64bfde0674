#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/math.h"

// The one random source: the same seed and input give the same run.
namespace dawdle {

void SeedRandom(std::uint64_t seed);
std::uint32_t RandomBits();
/// How many times the game's stream has been drawn from since it was seeded.
std::uint64_t RandomDraws();
/// For ids, a stream beside the game's from the same seed: the ids repeat with the seed, and making one changes none
/// of the game's draws.
std::uint64_t RandomIdBits();
/// From `min` up to but not including `end`; `min` when the range is empty.
int RandomInt(int min, int end);
/// From `min` to `max`, both included.
float RandomFloat(float min = 0, float max = 1);
Vec2 RandomInCircle();
Vec3 RandomInSphere();
Vec3 RandomDirection();
Quat RandomRotation();

template <class Range>
int RandomIndex(const Range& range) {
    return RandomInt(0, static_cast<int>(std::size(range)));
}

template <class Range>
decltype(auto) RandomItem(Range&& range) {
    if (std::empty(range)) throw std::out_of_range("a random item of an empty list");
    return *std::next(std::begin(range), RandomIndex(range));
}

/// Fisher-Yates from the end.
template <class Range>
void Shuffle(Range& range) {
    for (int left = static_cast<int>(std::size(range)); left > 1; --left) {
        std::iter_swap(std::begin(range) + RandomInt(0, left), std::begin(range) + (left - 1));
    }
}

} // namespace dawdle
