#pragma once

#include "engine/core/object.h"

namespace dawdle {

class Camera;

/// A distant key light that shines along its object's z axis, with the soft fill that goes with it. A camera
/// uses the latest enabled light on a layer that it shows; with none, it is lit from its upper left.
class Light : public Component {
public:
    Color color{1, 0.90f, 0.62f, 1};
    float intensity = 1;
    Color skyFill{0.66f, 0.68f, 0.78f, 1};    ///< falls on what faces up
    Color groundFill{0.64f, 0.56f, 0.57f, 1}; ///< and on what faces down
    float shadowStrength = 0.8f;              ///< 0 turns shadows off, and saves their cost
    float shadowDistance = 60;                ///< from the camera; the shorter, the finer the shadows
    float shadowSoftness = 1;                 ///< 0.5 is crisp, 3 is blurred

    ~Light() override;

    static const Light* For(const Camera& camera);
    /// The way to the light of a viewer who has none, in the viewer's space.
    static constexpr Vec3 kUsualSource{-0.45f, 0.65f, -0.61f};
    /// What the key light adds to the fill on a face turned straight to it.
    Color Key() const { return color * (intensity * 0.45f); }

    void OnEnable() override;
    void OnDisable() override;
};

/// Beside a Camera: a gradient behind everything, and fog in which distant meshes fade to the horizon's colour.
class Sky : public Component {
public:
    Color top{0.42f, 0.70f, 0.96f, 1};
    Color horizon{0.90f, 0.95f, 0.98f, 1};
    Color bottom{0.90f, 0.95f, 0.98f, 1};
    bool backdrop = false; ///< runs from the screen's top to its bottom wherever the camera looks
    float fogStart = 0;
    float fogEnd = 0; ///< 0 means no fog
};

} // namespace dawdle
