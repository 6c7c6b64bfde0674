#pragma once

#include "engine/audio/sound_takes.h"
#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace dawdle {

/// A UI element that can be operated: it sinks under a finger, springs back, and dims while it is switched off.
class UiControl : public Component, public PressHandler, public HoverHandler {
public:
    bool interactable = true;
    float pressedScale = 0.94f;  ///< 1 for no movement
    float pressedShade = 0.92f;  ///< brightness of its first Image under a finger
    float disabledAlpha = 0.45f; ///< of the whole branch, while `interactable` is off
    SoundTakes sound;            ///< of a tap on a button or toggle, one take a tap; optional

    /// Enabled, interactable, and in no group that is switched off.
    bool Usable() const;
    bool Pressed() const { return held && inside; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    void PlaySound();

private:
    void ShowDepth();

    bool held = false;
    bool inside = false;
    float depth = 0; ///< 0 at rest, 1 pressed; overshoots on the way back
    float depthSpeed = 0;
    Vec3 restScale{1};
    std::optional<Vec3> shownScale; ///< what the press last set, to notice when something else scales the object
};

/// Raises `onClick` when it is tapped.
class Button : public UiControl, public ClickHandler {
public:
    Event<> onClick;

    /// Acts as a tap would.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace dawdle
