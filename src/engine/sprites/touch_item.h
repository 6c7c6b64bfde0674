#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"

namespace dawdle {

/// Makes the collider on its object a touch target. A finger goes to the highest camera that has a collider under
/// it, and there to the nearest one, whether or not that is an item.
class TouchItem : public Button {
public:
    Event<> onDown;
    Event<> onUp;              ///< the finger lifted or slid off
    Event<> onRelease;         ///< the finger lifted, wherever it was
    Ref<Object> messageTarget; ///< a click also sends it `clickMessage`, with the item's object
    std::string clickMessage;

    TouchItem() { pressedScale = 1; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;
    /// A whole tap without a finger, its message included: for a test driver.
    void SimulateClick(const PointerEvent& event);

private:
    std::optional<int> finger;
    bool down = false;
    Ref<Object> clickTarget; ///< `messageTarget` as it was when the finger lifted
};

/// A touch item that sounds as it is pressed, through the sound source on its own object.
class SpriteButton : public TouchItem {
public:
    Asset<SoundClip> pressedSound;

    void OnPointerDown(const PointerEvent& event) override;
};

/// The base of a component that acts on the events of a touch item.
class TouchControl : public Component {
public:
    Ref<TouchItem> uiItem; ///< the one on its own object when unset

    void OnCreate() override;
};

} // namespace dawdle
