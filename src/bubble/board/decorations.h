#pragma once

#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/tween/tween.h"

namespace dawdle {

/// Thin lines that streak from right to left, one after another, while the object is active.
class LineParticle : public Component {
public:
    std::vector<Ref<Sprite>> particleList;
    float leftX = -22;
    float rightX = 8;

    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    void StartAnimation();
    void StopAnimation();
    void StartTween(Ref<Sprite> sprite, int index);
};

/// A figure that drops in from above whenever it becomes active, then bobs and rocks.
class BabyUpAndDown : public Component {
public:
    Ref<Object> baby;   ///< the child that rocks
    float duration = 1; ///< seconds of each half of the bob

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoAnimateUpAndDown();

    Tween seq;  ///< the drop, then the bob
    Tween seq2; ///< the rocking
    Vec3 orgPos{};
};

} // namespace dawdle
