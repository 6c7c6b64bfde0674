/*
 * Turns a pointer's place on a track into a clamped value, and lays out the fill and the handle
 * from it. Pointer input ends in SetValue, which raises the event; Show also runs every late
 * frame, so a value written directly reaches the screen without one.
 */
#include "engine/ui/slider.h"

#include "engine/core/registry.h"
#include "engine/ui/image.h"

namespace dawdle {

Slider::Slider() {
    pressedScale = pressedShade = disabledAlpha = 1;
}

void Slider::SetValue(float newValue) {
    newValue = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(newValue)) : newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    Show();
    // Raised last, so that listeners find the value stored and the picture up to date.
    onChanged.Raise(value);
}

float Slider::Share() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    OnPointerHold(event);
}

void Slider::OnPointerHold(const PointerEvent& event) {
    if (!Usable()) return;
    const Ref<UiRect> moved = handle ? handle : fill;
    const Ref<UiRect> track = (moved ? moved->object->Parent() : object)->GetInParents<UiRect>();
    const std::optional<Vec2> point = track ? track->ScreenToLocal(event.position) : std::nullopt;
    if (!point) return;
    const Rect rect = track->LocalRect();
    const float share = InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], (*point)[Axis()]);
    // On a RightToLeft track with the range 0..10, a press a quarter of the way from the left
    // gives 1 - 0.25 = 0.75, hence 7.5.
    SetValue(Lerp(minValue, maxValue, Reversed() ? 1 - share : share));
}

void Slider::OnEnable() {
    Show();
}

void Slider::OnLateFrame() {
    Show();
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::Show() {
    const float at = Reversed() ? 1 - Share() : Share();
    if (handle) handle->SetAnchorsAlong(Axis(), at, at);
    if (!fill) return;
    if (const Ref<Image> image = fill->object->Get<Image>(); image && image->fill != ImageFill::None) {
        image->fillAmount = Share();
    } else {
        // At a share of 0.3, a RightToLeft fill spans 0.7 to 1 of its parent, a LeftToRight one 0
        // to 0.3.
        fill->SetAnchorsAlong(Axis(), Reversed() ? at : 0, Reversed() ? 1 : at);
    }
}

REGISTER_DERIVED(Slider, UiControl, value, minValue, maxValue, wholeNumbers, direction, fill, handle, onChanged,
                 SetValue);

} // namespace dawdle
