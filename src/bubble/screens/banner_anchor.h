#pragma once

#include "engine/core/math.h"

/// Measures the main camera's view in world units.
namespace dawdle::TavryBannerAnchor {

Vec2 GetScreenSize2();
/// The bottom edge, as it was at the first call.
float GetBannerPositionY();
/// The width, and the height above that edge.
Vec2 GetScreenSize();

} // namespace dawdle::TavryBannerAnchor
