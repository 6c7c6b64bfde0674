#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace dawdle {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowNone = false; ///< a tap may switch the last one off

private:
    friend class Toggle;
    Ref<Toggle> current;
};

/// A check box or a switch: each tap flips it.
class Toggle : public UiControl, public ClickHandler {
public:
    bool isOn = false;
    Ref<Object> onMark;  ///< active while on
    Ref<Object> offMark; ///< active while off
    Ref<Object> knob;    ///< slides to local x = +-knobTravel
    float knobTravel = 0;
    Ref<ToggleGroup> group;
    Event<bool> onChanged;

    /// Raises `onChanged` if it changes. Writing `isOn` changes it silently.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(float knobShare);
};

} // namespace dawdle
