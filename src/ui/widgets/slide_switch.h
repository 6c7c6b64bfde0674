#pragma once

#include <optional>

#include "engine/physics3d/collider3d.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/touch_item.h"
#include "engine/tween/tween.h"

namespace dawdle {

enum class SWITCH_STATE { NOTHING, ON, OFF };

/// An on/off switch whose knob is dragged across its centre, or tapped. It raises no event: read `IsOn`.
class IOSSwitch : public TouchControl {
public:
    bool canButtonBeHeldDown = true; ///< off: the knob narrows again as soon as it has widened
    bool useOnReleaseInsteadOfOnUp = true;
    Ref<Sprite> bgFront; ///< shrinks away while the switch is pressed or on
    Ref<Sprite> bgBack;  ///< its colour shows the state
    Ref<Sprite> handler; ///< the knob: sliced, with a touch item and a box collider
    Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1};
    Color bgBackOnColor = Color::FromBytes(76, 215, 100);
    bool showOffScaleTween = true; ///< whether `bgFront` is used
    bool useOnOverlay = false;     ///< reads the finger through the top overlay's camera
    float handlerMovingTweenSec = 0.2f;
    float handlerOffsetX = 0.1f;        ///< the knob's inset from the edge
    float handlerScaleTweenSec = 0.05f; ///< to widen the knob

    bool IsOn() const { return isOn; }
    /// Ignored while the knob is moving.
    void SetIsOn(bool on);
    void Switch();
    /// Sets the state with the knob already in place.
    void InitWithOnState(bool enable);
    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }
    /// What the drag under way asks for.
    SWITCH_STATE GetSwitchState();
    void TrackingTouchForSwitch();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ChooseCamera(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void ChooseCamera();
    /// The switch's own item and the knob's: a press on either is a press on the switch.
    std::vector<Ref<TouchItem>> Items() const;
    void ButtonDown();
    void ButtonUp();
    void AnimateState();
    void ShowFront(bool shown);
    Vec3 KnobAt(float x) const { return {isOn ? x : -x, handlerPos.y, handlerPos.z}; }
    void SeatKnob();
    void CenterCollider();
    void ResizeKnob(Vec2 size);
    Routine CoResizeKnob();

    Ref<Camera> cam;
    Vec2 handlerSmallSize{0}, handlerWideSize{0};
    Vec2 tweenStartingScale{0}, tweenTargetScale{0};
    Vec3 handlerPos{0};
    float handlerWidePosX = 0, handlerSmallPosX = 0; ///< where the knob moves to, and where it rests
    float _handlerScaleTweenSec = 0.05f;             ///< of the resizing under way
    std::optional<Vec3> startTouchPos;
    RoutineHandle resizing;
    Tween tweener;
    bool isOn = false;
    bool isPressed = false;
};

} // namespace dawdle
