#pragma once

#include <vector>

#include "engine/core/math.h"

namespace dawdle {

/// The value at `t` among stops spread evenly from 0 to 1; `otherwise` when there are none.
template <class T>
T Ramp(const std::vector<T>& stops, float t, T otherwise) {
    if (stops.empty()) return otherwise;
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto before = std::min(static_cast<std::size_t>(place), stops.size() - 1);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

} // namespace dawdle
