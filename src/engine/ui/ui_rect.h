#pragma once

#include <array>
#include <optional>

#include "engine/render/renderer.h"

namespace dawdle {

class Canvas;

// clang-format off
/// Where a rectangle hangs in its parent. `StretchTop` spans the parent's width along its top edge, and so on.
enum class UiAnchor {
    Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
    Stretch, StretchX, StretchY, StretchTop, StretchBottom, StretchLeft, StretchRight,
};
// clang-format on

/// The rectangle of a UI element. Its pivot is the object's origin and keeps its offset from the anchor as the parent
/// changes size. A template's `position` is that offset; at run time the local position counts from the parent's pivot.
class UiRect : public Component, public LayoutBox {
public:
    Vec2 size{0}; ///< along a stretched axis, what is added to the parent's size
    UiAnchor anchor = UiAnchor::Center;
    std::optional<Vec4> anchors; ///< in place of `anchor`: left, bottom, right, top as shares of the parent
    Vec2 pivot{0.5f};
    bool touchable = false; ///< takes pointer events even with no Image
    Vec2 anchorOrigin{0};   ///< the part of the local position that the anchor has added; not for templates
    float pressScale = 1;   ///< how far a press has shrunk the object; hit tests undo it

    /// Around the pivot, in the object's space.
    Rect LocalRect() const override;
    /// The real size, with stretching.
    Vec2 Size() const;
    void SetSize(Vec2 realSize);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 offset);
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    /// Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    /// The same along x (0) or y (1) alone.
    void SetAnchorsAlong(int axis, float min, float max);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around it on the screen.
    Rect ScreenRect() const;
    /// Where the screen point meets the rectangle's plane, through its canvas's camera. Empty when it never does.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// The same for a ray, which saves finding the camera.
    std::optional<Vec2> RayToLocal(const Ray& ray) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    bool Contains(Vec2 screenPoint) const;

    /// The outermost canvas above it, or null.
    Canvas* RootCanvas() const;
    /// Brings it and everything beneath it into place now. Canvases do this once a frame anyway.
    void LayOut();
    /// Moves the object as far as its anchor has moved.
    void FollowAnchor();

    /// Lets every active rectangle follow its anchor.
    static void FollowAllAnchors();

    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;

private:
    /// The nearest one above; objects without a rectangle only group.
    UiRect* ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 StretchedSize() const;

    mutable Ref<UiRect> parentRect;
    Ref<Object> placedIn; ///< the parent, once it has been placed inside a rectangle
    bool listed = false;
};

/// The object's rectangle, added if it has none.
UiRect& RectOf(Object& object);

} // namespace dawdle
