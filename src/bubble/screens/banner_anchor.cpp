/*
 * Measures the main camera's view; GetScreenSize grows as the camera rises, because the bottom
 * edge it measures from stays fixed after its first use.
 */
#include "bubble/screens/banner_anchor.h"

#include "engine/sprites/sprite_camera.h"

namespace dawdle::TavryBannerAnchor {

Vec2 GetScreenSize2() {
    return ViewExtents(*Camera::Main()).Size();
}

float GetBannerPositionY() {
    static const Vec2 totalpoint = GetScreenSize2();
    return -std::abs(totalpoint.y) / 2;
}

Vec2 GetScreenSize() {
    const Vec2 size = GetScreenSize2();
    return {size.x, Camera::Main()->object->Position().y + size.y / 2 - GetBannerPositionY()};
}

} // namespace dawdle::TavryBannerAnchor
