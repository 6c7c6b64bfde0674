#pragma once

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value picked by sliding, or, when not interactable, a bar that shows one.
class Slider : public UiControl, public DragHandler {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> fill;   ///< spans its parent up to the value; an Image with a `fill` gets the amount instead
    Ref<UiRect> handle; ///< travels across its parent
    Event<float> onChanged;

    Slider();

    /// Clamps, and raises `onChanged` if it changes. Writing `value` changes it silently.
    void SetValue(float newValue);
    /// The value as 0..1.
    float Share() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    int Axis() const;
    bool Reversed() const;
    void Show();
};

} // namespace dawdle
