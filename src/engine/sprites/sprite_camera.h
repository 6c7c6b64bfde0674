#pragma once

#include "engine/render/camera.h"

#include <algorithm>
#include <optional>

namespace dawdle {

/// Which side of the design a sprite camera keeps in view on a screen of another shape.
enum class CameraFit { None, Width, Height, Whole };
/// Where in its view a sprite camera's object is.
enum class CameraOrigin { Center, BottomLeft };

/// A flat camera that sizes its view from the resolution that a screen was designed for.
class SpriteCamera : public Camera {
public:
    Vec2 designSize{1080, 1920}; ///< pixels
    float pixelsPerUnit = 96;
    CameraFit fit = CameraFit::Width;
    CameraOrigin origin = CameraOrigin::Center;
    Ref<SpriteCamera> inherit; ///< takes the four settings above from this one

    /// The camera whose settings are in force.
    Ref<SpriteCamera> Settings();
    /// What is in view, in world units from the camera's object. It holds while the camera is off too.
    Rect ScreenExtents();
    /// Applies changed settings now, rather than later in the frame.
    void Refit();

    void OnEnable() override;
    void OnLateFrame() override { Refit(); }
};

/// The rectangle in view of any flat camera, in world units from its object.
Rect ViewExtents(Camera& camera);

enum class AnchorPoint { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How far across and up a rectangle the point is, from 0 to 1.
Vec2 AnchorShare(AnchorPoint point);

/// Keeps its object on an edge or corner of a camera's view; its z stays.
class CameraAnchor : public Component {
public:
    Ref<Camera> camera;
    AnchorPoint point = AnchorPoint::Center;
    Vec2 offset{0}; ///< world units

    void Place();

    /// In place before any `OnEnable` of the same call, so that a parent that reads its position finds it there.
    void OnCreate() override { Place(); }
    void OnEnable() override { Place(); }
    void OnLateFrame() override { Place(); }
};

/// Shrinks its object, from the scale that it starts with, where the main camera's view is narrower than `width`
/// world units, so that something drawn for one screen keeps its sides on a taller one.
class FitWidth : public Component {
public:
    float width = 0; ///< world units at the starting scale

    void Fit();

    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    std::optional<Vec3> startScale;
};

} // namespace dawdle
