/*
 * Adapts anchored objects to the shape of the camera's view. `AnchorPosition` works out its offset
 * each time it is enabled, and only on tall screens. `GUIAnchor2` works once, on creation: it
 * notes the object's position and scale, picks the design aspect for the orientation, and computes
 * the layout from those noted values.
 */
#include "ui/widgets/anchors.h"

#include "engine/device/device.h"
#include "ui/widgets/orientation.h"

namespace dawdle {
namespace {

/// Just above 9:16.
constexpr float kTallAspect = 0.56338f;
constexpr float kDesignHeight = 20;
constexpr float kLandscape = 1.5f, kPortrait = 2.f / 3;

} // namespace

void AnchorPosition::OnEnable() {
    const Rect view = Kit2dCam->ScreenExtents();
    // A 9:16 view is 0.5625 and is handled; a 2:3 view is about 0.667 and is left alone.
    if (view.width / view.height > kTallAspect) return;
    if (view.height < standardScreenY) standardScreenY = kDesignHeight;
    const float spare = (view.height - standardScreenY) / 2;
    const float row = AnchorShare(anchor->point).y;
    // With a view 24 high and a design of 20, `spare` is 2: row 0 moves up by 2, row 1 down by 2,
    // and the middle row stays. The position is set and not added to, so enabling again does not
    // shift it further.
    if (row != 0.5f) object->SetLocalPosition({0, row == 0 ? spare : -spare, 0});
}

std::string GUIAnchor2::Range::ToString() const {
    return fmt::format("min({}), max({})", min, max);
}

void GUIAnchor2::OnCreate() {
    position = object->Position();
    localScale = object->LocalScale();
    if (!viewCamera) {
        if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) Log::DeveloperWarning("Invalid Camera !!!");
        viewCamera = Camera::Main();
    }
    float aspect = viewCamera->Aspect();
    const bool portrait = Device::Is(DevicePlatform::Editor) ? aspect <= 1 : OrientationObserver::IsPortrate();
    _aspect = portrait ? kPortrait : kLandscape;
    // Brings both aspects to the same side of 1 before they are compared: a camera at 0.5 against
    // the landscape design counts as 2.
    if ((aspect > 1) != (_aspect > 1)) aspect = 1 / aspect;
    // The limits themselves are excluded, so with the default range an aspect of exactly 2 changes
    // nothing.
    if (aspect == _aspect || aspect <= range.min || aspect >= range.max) return;
    LayOutAcross(aspect);
    if (aspect < _aspect) LayOutUpright(aspect);
}

void GUIAnchor2::LayOutAcross(float aspect) {
    // At rate 1, a design of 1.5 and an aspect of 1.2, the factor is 0.8. Tied to both sides, an
    // object 5 from the middle ends up 4 from it. Tied to one side in a view 20 high, it moves
    // inwards by 3; on a wider camera the sign turns and it moves outwards.
    const float factor = rate * aspect / _aspect;
    if (anchor.left || anchor.right) {
        const float middle = viewCamera->object->Position().x;
        const float inwards = rate * ViewExtents(*viewCamera).height / 2 * (_aspect - aspect);
        const float x = anchor.left && anchor.right ? middle + (position.x - middle) * factor
                                                    : position.x + (anchor.left ? inwards : -inwards);
        object->SetPosition({x, position.y, position.z});
    }
    if (scale == eScaleType::ALL) object->SetLocalScale(localScale * factor);
    if (scale == eScaleType::HORIZON) object->SetLocalScale(localScale * Vec3(factor, 1, 1));
}

void GUIAnchor2::LayOutUpright(float aspect) {
    // The same numbers give a factor of 1.25, and a view 20 high moves an object tied to one edge
    // outwards by 2.5.
    const float factor = rate * _aspect / aspect;
    if (anchor.top || anchor.bottom) {
        const float middle = viewCamera->object->Position().y;
        const float outwards = rate * ViewExtents(*viewCamera).height / 2 * (_aspect / aspect - 1);
        const float y = anchor.top && anchor.bottom ? middle + (position.y - middle) * factor
                                                    : position.y + (anchor.top ? outwards : -outwards);
        object->SetPosition({position.x, y, position.z});
    }
    // The `ORTH` scales are applied only here, so they do nothing on a camera wider than the
    // design.
    if (scale == eScaleType::ORTH_ALL) object->SetLocalScale(localScale * factor);
    if (scale == eScaleType::ORTH_HORIZON) object->SetLocalScale(localScale * Vec3(1, factor, 1));
}

REGISTER_COMPONENT(AnchorPosition, Kit2dCam, anchor, standardScreenY);
REGISTER_COMPONENT(GUIAnchor2, viewCamera, range, anchor, scale, rate);

} // namespace dawdle
