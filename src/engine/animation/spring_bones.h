#pragma once

#include <vector>

#include "engine/core/component.h"

namespace dawdle {

/// Swings bones like springy branches. Each bone leans from its rest pose, about its base, as a weight at its tip
/// would under `force`, springs back and settles; a bone below another swings with it and on top of it, so a
/// chain whips. The force may change every frame; what it pushes along a bone does nothing.
class SpringBones : public Component {
public:
    std::vector<Ref<Object>> bones; ///< the objects that swing; a bone runs from its origin along its own +y
    Vec3 force{0};                  ///< world units a second squared, times `strength`
    float strength = 1;             ///< how much a bone takes of `force`
    float stiffness = 40;           ///< the pull back to rest, a second squared
    float damping = 5;              ///< a second
    float length = 1;               ///< of the lever that the force leans
    float maxLean = 60;             ///< degrees from rest

    /// How far `bone` leans now, in degrees; 0 for one that is not in `bones`.
    float Lean(int bone) const;

    void OnStart() override;
    void OnLateFrame() override;

private:
    struct Swing {
        Quat rest;
        Vec3 offset{0}; ///< of the tip from rest, in the world
        Vec3 speed{0};
    };
    std::vector<Swing> swings;
};

} // namespace dawdle
