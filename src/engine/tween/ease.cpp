/*
 * Maps a share of the time to a share of the way along a named curve. Eased splits the ease into a
 * family and a side, and EaseIn holds one formula for each family; the other sides are made by
 * turning and halving that curve. The split is plain arithmetic, so Ease must keep the order of
 * Family and Side from InSine on.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace dawdle {
namespace {

// The eases come in threes (in, out, in-out) in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

constexpr float kUsualPeriod = 0.3f;
// Each half of an in-out ease covers half the way, so these make up for it.
constexpr float kInOutPeriodScale = 1.5f, kInOutOvershootScale = 1.525f;

// Four parabolas, each with its lowest value at `low`, that meet at 1: where t * kSpan is 2, both
// 0.25 + 0.75 and 0.0625 + 0.9375 give 1.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float low) { return (t * kSpan - middle) * (t * kSpan - middle) + low; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1 the arcsine would have no value. The phase makes the curve end at exactly 1, as
    // amplitude * sin(phase) is 1.
    amplitude = std::max(amplitude, 1.f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - phase);
}

float EaseIn(Family family, float t, float strength, float period) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return ElasticIn(t, strength, period);
        case Family::Back:
            // Falls below 0 until t passes strength / (strength + 1), which is the pull backwards.
            return t * t * ((strength + 1) * t - strength);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float strength, float period) {
    // Sets the ends exactly; the Expo formula alone would start at 2^-10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // An index of 4 gives family 4 / 3 = 1, Quad, and side 4 % 3 = 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (period <= 0) period = side == Side::InOut ? kUsualPeriod * kInOutPeriodScale : kUsualPeriod;
    if (side == Side::InOut && family == Family::Back) strength *= kInOutOvershootScale;

    const auto in = [&](float share) { return EaseIn(family, share, strength, period); };
    if (side == Side::In) return in(t);
    if (side == Side::Out) return 1 - in(1 - t);
    // For Quad at 0.75 the second half gives 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace dawdle
