/*
 * Flips an on/off state by tap or call and shows it through two marks and a gliding knob. SetOn
 * raises events, for the group's previous toggle too; Show runs every frame and settles the group
 * silently when isOn was written directly.
 */
#include "engine/ui/toggle.h"

#include "engine/core/registry.h"

namespace dawdle {
namespace {

constexpr float kKnobShare = 0.3f; // of the way that is left, each frame

} // namespace

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    const Ref<Toggle> self = this;
    if (on && group) {
        const Ref<Toggle> before = std::exchange(group->current, self);
        if (before && before != self) before->SetOn(false);
        // The other toggle's listeners have just run and may have destroyed this one.
        if (!self) return;
    }
    Show(0);
    onChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn && group && !group->allowNone;
    if (!Usable() || mustStayOn) return;
    PlaySound();
    SetOn(!isOn);
}

void Toggle::OnEnable() {
    Show(1);
}

void Toggle::OnFrame() {
    UiControl::OnFrame();
    Show(kKnobShare);
}

void Toggle::Show(float knobShare) {
    if (isOn && group && group->current != this) {
        if (const Ref<Toggle> before = std::exchange(group->current, this)) before->isOn = false;
    }
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
    if (!knob) return;
    const float x = knob->LocalPosition().x, target = isOn ? knobTravel : -knobTravel;
    // From -10 towards 10 the knob goes to -4, then 0.2; within 0.1 it snaps, since the glide
    // alone would only creep closer.
    if (x != target) knob->SetLocalX(std::abs(target - x) < 0.1f ? target : Lerp(x, target, knobShare));
}

REGISTER_COMPONENT(ToggleGroup, allowNone);
REGISTER_DERIVED(Toggle, UiControl, isOn, onMark, offMark, knob, knobTravel, group, onChanged, SetOn);

} // namespace dawdle
