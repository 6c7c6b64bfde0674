/*
 * Produces repeatable random numbers, ids, points and rotations from one seed. Game values all
 * draw on RandomBits, so the order of calls decides the results, while ids advance a separate
 * state.
 */
#include "engine/core/random.h"

namespace dawdle {
namespace {

/// Sets the id stream apart from the game's, which starts from the seed itself.
constexpr std::uint64_t kIdStream = 0x6A09E667F3BCC909ull;

std::uint64_t state = 1;
std::uint64_t idState = 1 ^ kIdStream;
std::uint64_t draws = 0;

// SplitMix64: good from any seed, and the same on every machine.
std::uint64_t Mix(std::uint64_t& from) {
    std::uint64_t bits = from += 0x9E3779B97F4A7C15ull;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBull;
    return bits ^ bits >> 31;
}

} // namespace

void SeedRandom(std::uint64_t seed) {
    state = seed;
    idState = seed ^ kIdStream;
    draws = 0;
}

std::uint32_t RandomBits() {
    ++draws;
    return static_cast<std::uint32_t>(Mix(state) >> 32);
}

std::uint64_t RandomDraws() {
    return draws;
}

std::uint64_t RandomIdBits() {
    return Mix(idState);
}

int RandomInt(int min, int end) {
    // Returns without a draw, so an empty range leaves the stream where it was.
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 bits to the span: for 1 to 7 the span is 6, and bits of 0x80000000 give 3, hence
    // 4.
    return static_cast<int>(min + static_cast<std::int64_t>(RandomBits() * span >> 32));
}

float RandomFloat(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * (RandomBits() / double{UINT32_MAX}));
}

Vec2 RandomInCircle() {
    // The root spreads points evenly over the area; a plain radius would crowd the centre.
    const float radius = std::sqrt(RandomFloat());
    return Rotated({radius, 0}, RandomFloat(0, 360));
}

Vec3 RandomInSphere() {
    const float radius = std::cbrt(RandomFloat());
    return RandomDirection() * radius;
}

Vec3 RandomDirection() {
    // An even height with an even angle covers the sphere's surface evenly.
    const float z = RandomFloat(-1, 1);
    return {Rotated({std::sqrt(1 - z * z), 0}, RandomFloat(0, 360)), z};
}

Quat RandomRotation() {
    const Quat aim = FromToRotation(kForward, RandomDirection());
    return aim * AngleAxis(RandomFloat(0, 360), kForward);
}

} // namespace dawdle
