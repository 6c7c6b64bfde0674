#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace dawdle {

/// What a camera wipes before it draws.
enum class CameraClear { Color, Depth, Nothing };

/// The six planes around what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// Looks along its object's z axis and draws the renderers of its layers. Screen points are logical pixels from
/// the bottom left, viewport points run from 0 to 1, and the z of both is the distance ahead of the camera.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5; ///< half the height in view
    bool keepWidth = false;     ///< a taller screen shows more above and below, not less at the sides
    float fieldOfView = 60;     ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;       ///< cameras draw from the lowest to the highest
    LayerMask cullingMask; ///< the layers it shows
    Ref<Object> only;      ///< when set, it shows and picks nothing outside this object
    Vec2 shift{0};         ///< from its object to the middle of its view
    CameraClear clear = CameraClear::Color;
    Color background{0.984f, 0.957f, 0.914f, 1};
    Rect viewport{0, 0, 1, 1}; ///< share of the screen
    bool overUi = false;       ///< draws after the overlay canvases
    Vec2 targetSize{0};        ///< when set, draws into a texture of this many pixels: see Output()
    Asset<Material> effect;    ///< a full-screen pass over what the camera drew

    Camera();
    ~Camera() override;

    /// The newest enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> All();

    /// The part of the screen (or of the target) it draws to, in logical pixels.
    Rect ScreenRect() const;
    float Aspect() const;
    /// Half the size of the view at that distance.
    Vec2 HalfView(float distance) const;
    bool Shows(int layer) const { return cullingMask.Has(layer & 31); }
    bool Shows(const Object& shown) const;
    /// The camera that draws an object: the highest that shows it, or null.
    static Camera* Showing(const Object& shown);
    /// Where it looks from.
    Vec3 Eye() const { return object->Position() + object->Rotation() * Vec3(shift, 0); }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ScreenRay(Vec2 point) const;
    Ray ViewportRay(Vec2 point) const;
    bool Sees(const Bounds& worldBounds) const;

    /// The texture it draws into; null when it draws to the screen.
    const std::shared_ptr<Texture>& Target() const;
    void SetTarget(std::shared_ptr<Texture> texture);
    /// The target as a picture, for a sprite, an image or a material.
    Asset<Picture> Output() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::shared_ptr<Texture> target;
};

/// A component beside a Camera that filters what the camera drew.
class CameraEffect {
public:
    virtual ~CameraEffect() = default;
    /// The material of the full-screen pass, or null for none. Its shader reads the image from `picture`, and
    /// its own output of the frame before from `previous` if it declares that sampler.
    virtual const Material* EffectMaterial() = 0;
};

} // namespace dawdle
