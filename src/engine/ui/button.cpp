/*
 * Turns pointer events into a press depth that a spring drives each frame, and shows that depth as
 * the tint and scale of the control. The events only set flags; OnFrame does the moving, and
 * OnDisable puts the control back at rest at once.
 */
#include "engine/ui/button.h"

#include "engine/audio/sound_source.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dawdle {
namespace {

// A spring that settles in about a quarter of a second, with one soft bounce.
constexpr float kStiffness = 900;
// Below the critical damping of 2 * sqrt(900) = 60, hence the bounce.
constexpr float kDamping = 28;

} // namespace

bool UiControl::Usable() const {
    if (!ActiveAndEnabled() || !interactable) return false;
    for (Ref<Object> at = object; at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

void UiControl::OnPointerDown(const PointerEvent&) {
    held = Usable();
    inside = true;
}

void UiControl::OnPointerUp(const PointerEvent&) {
    held = false;
}

void UiControl::OnPointerEnter(const PointerEvent&) {
    inside = true;
}

void UiControl::OnPointerExit(const PointerEvent&) {
    inside = false;
}

void UiControl::OnFrame() {
    const float target = Pressed() ? 1 : 0;
    if (depth == target && depthSpeed == 0) return;
    depthSpeed += ((target - depth) * kStiffness - depthSpeed * kDamping) * Time::RealDelta();
    // Uses the speed just updated, which keeps the spring steadier than the old speed would.
    depth += depthSpeed * Time::RealDelta();
    // Snaps to the exact target, so that the early return above can take over once the spring has
    // settled.
    if (std::abs(target - depth) < 0.01f && std::abs(depthSpeed) < 0.2f) {
        depth = target;
        depthSpeed = 0;
    }
    ShowDepth();
}

void UiControl::OnDisable() {
    held = inside = false;
    depthSpeed = 0;
    if (std::exchange(depth, 0) != 0) ShowDepth();
}

void UiControl::ShowDepth() {
    if (const Ref<Image> image = object->GetInChildren<Image>()) {
        const float shade = Lerp(1.f, pressedShade, depth);
        image->tint = {shade, shade, shade, 1};
    }
    if (pressedScale == 1) return;
    // Also true on the first call, when nothing has been shown yet. A scale set from elsewhere
    // becomes the new rest scale, instead of being overwritten.
    if (shownScale != object->LocalScale()) restScale = object->LocalScale();
    // Unclamped, so that the overshoot shows: a depth of -0.1 with a pressed scale of 0.94 gives
    // 1.006.
    const float scale = LerpUnclamped(1.f, pressedScale, depth);
    shownScale = restScale * scale;
    object->SetLocalScale(*shownScale);
    if (const Ref<UiRect> rect = object->Get<UiRect>()) rect->pressScale = scale;
}

void UiControl::PlaySound() {
    // Not on the control itself, which the click may well destroy.
    if (sound) AppHost().object->GetOrAdd<SoundSource>()->PlayOnce(sound.Next());
}

void Button::Click() {
    if (!Usable()) return;
    // Before the callbacks, which may destroy this control.
    PlaySound();
    onClick.Raise();
}

REGISTER_COMPONENT(UiControl, interactable, pressedScale, pressedShade, disabledAlpha, sound);
REGISTER_DERIVED(Button, UiControl, onClick, Click);

} // namespace dawdle
