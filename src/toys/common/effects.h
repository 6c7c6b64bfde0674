#pragma once

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/sprites/particles.h"

namespace dawdle {

/// Swings an area's push to and fro between -`forzaMassima` and +`forzaMassima`, so that the wax in it rises and
/// sinks in turn. It starts from the push the template gives the area.
class LavaLamp : public Component {
public:
    Ref<AreaEffector2D> areaEffector;
    float forzaMassima = 0; ///< the strongest push either way
    float velocita = 0;     ///< change of the push a second
    float modSu = 1;        ///< +1 while the push grows, -1 while it falls

    void OnFrame() override;
};

/// Pulses the glow of a shared material from 0 to 5 and back, so that everything drawn with it glows in step.
class SpereGlowCtrl : public Component {
public:
    Asset<Material> mat; ///< the renderer's shared material, unless the template names one
    float value = 0;     ///< the glow now
    float speed = 15;    ///< glow a second

    void OnEnable() override;
    void OnFrame() override;
};

/// Turns steadily about its own axes.
class ShineRotate : public Component {
public:
    float xSpeed = 0, ySpeed = 0, zSpeed = 0; ///< degrees a second

    void OnFrame() override { object->Rotate(Vec3(xSpeed, ySpeed, zSpeed) * Time::Delta()); }
};

/// Takes its object away one run of its particles after it is first enabled, looping or not.
class DestroyParticles : public Component {
public:
    void OnEnable() override;

private:
    bool scheduled = false;
};

/// Takes its object away once its particles are spent: none left and none to come.
class ParticleAutoDestroy : public Component {
public:
    Ref<Particles> ps;

    void OnEnable() override;
    void OnFrame() override;
};

} // namespace dawdle
