#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/sprites/sprite_camera.h"

namespace dawdle {

/// On a tall screen, pulls an object that hangs under a top or bottom anchor back to where the design had it.
class AnchorPosition : public Component {
public:
    Ref<SpriteCamera> Kit2dCam;
    Ref<CameraAnchor> anchor;
    float standardScreenY = 20; ///< the design's height in world units

    void OnEnable() override;
};

/// Moves and scales its object, once, for a camera whose shape is not the design's 3:2 or 2:3.
class GUIAnchor2 : public Component {
public:
    /// The camera aspects between which it acts.
    struct Range {
        float min = 0, max = 2;
        FIELDS(min, max);
        std::string ToString() const;
    };
    /// The edges that the object is tied to.
    struct Anchor {
        bool left = false, right = false, top = false, bottom = false;
        FIELDS(left, right, top, bottom);
    };
    enum class eScaleType { NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON };

    Ref<Camera> viewCamera; ///< the main camera when unset
    Range range;
    Anchor anchor;
    eScaleType scale = eScaleType::NONE;
    float rate = 1; ///< the strength of every move and scale

    void OnCreate() override;

private:
    void LayOutAcross(float aspect);
    void LayOutUpright(float aspect);

    Vec3 position{0};
    Vec3 localScale{1};
    float _aspect = 1.5f; ///< the design's
};

} // namespace dawdle
