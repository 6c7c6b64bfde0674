/*
 * Turns numbers, vectors and colours into four doubles and back, so that the same arithmetic can
 * tween them all. Components that a type lacks are set to 0 on the way in and ignored on the way
 * out.
 */
#pragma once

#include "engine/core/math.h"

#include <cmath>
#include <type_traits>

namespace dawdle {

/// Anything a tween can change, as four numbers; doubles, so that large integers stay exact.
using TweenValue = glm::dvec4;

inline TweenValue ToTweenValue(double value) {
    return {value, 0, 0, 0};
}
inline TweenValue ToTweenValue(Vec2 value) {
    return {value.x, value.y, 0, 0};
}
inline TweenValue ToTweenValue(Vec3 value) {
    return {value.x, value.y, value.z, 0};
}
inline TweenValue ToTweenValue(Vec4 value) {
    return {value.x, value.y, value.z, value.w};
}
inline TweenValue ToTweenValue(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T FromTweenValue(const TweenValue& value) {
    if constexpr (std::is_integral_v<T>) {
        // Rounds to the nearest whole number, where a bare cast would cut off the fraction: 2.7
        // becomes 3, not 2.
        return static_cast<T>(std::nearbyint(value.x));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.x);
    } else if constexpr (std::is_same_v<T, Color>) {
        const Vec4 parts(value);
        return Color{parts.x, parts.y, parts.z, parts.w};
    } else {
        return T(value);
    }
}

} // namespace dawdle
