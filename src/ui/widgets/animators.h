#pragma once

#include "engine/sprites/sprite.h"
#include "engine/sprites/touch_item.h"
#include "engine/tween/tween.h"

namespace dawdle {

/// Pulses its object's scale from `StartAnimation` to `StopAnimation`, active or not.
class AnimateScaleUpAndDown : public Component {
public:
    Vec3 upScale{1.1f, 1.1f, 1}; ///< absolute
    float duration = 0.45f;      ///< of each half

    void StartAnimation() { ScaleUpAndDown(); }
    /// The scale stays where it is.
    void StopAnimation() { seq.Kill(); }
    void ScaleUpAndDown();
    void OnCreate() override;

private:
    Tween seq;
    std::optional<Vec3> orgScale;
};

/// Bobs its object while it is enabled.
class AnimateUpDown : public Component {
public:
    Vec3 offset{0, 0.15f, 0};
    float duration = 1; ///< of each half
    float delay = 0;    ///< after each up and down

    void StartAnimation() { UpDown(); }
    void StopAnimation() { seq.Kill(); }
    void UpDown();

    void OnCreate() override { orgPosition = object->LocalPosition(); }
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    Tween seq;
    Vec3 orgPosition{0};
};

/// Turns its object slowly while it is enabled.
class AnimateShine : public Component {
public:
    float animateSec = 8; ///< for a quarter turn

    Routine CoAnimateShine();
    void OnEnable() override;
    void OnDisable() override;
};

/// Shrinks a touch item under a finger and lets it bounce back.
class ButtonTween : public TouchControl {
public:
    Vec3 onDownScale{0.9f};
    float tweenDuration = 1.3f; ///< 0 snaps
    bool useOnReleaseInsteadOfOnUp = false;

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    /// Counts from the next enabling.
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }
    void ButtonDown();
    void ButtonUp();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TweenButton(Vec3 tweenTargetScale);

    Vec3 onUpScale{1};
    Tween tween;
};

/// Keeps its object at an offset from another.
class ShadowSprite : public Component {
public:
    Ref<Object> parent; ///< the one it follows
    Vec3 offset{0};

    void OnLateFrame() override;
};

namespace CommonAnimation {

/// Blinks between full and faint, `gapTime` each way.
void StartFadeInOutAnimation(Ref<Sprite> obj, float gapTime);
void StopFadeInOutAnimation(Ref<Sprite> obj);

} // namespace CommonAnimation
} // namespace dawdle
