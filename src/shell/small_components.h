#pragma once

#include "engine/render/text.h"
#include "engine/ui/pointer.h"

namespace dawdle {

/// Buzzes when a finger slides onto it.
class Test : public Component, public PressHandler, public HoverHandler {
public:
    bool isClicked = false;

    void OnPointerDown(const PointerEvent&) override { isClicked = true; }
    void OnPointerExit(const PointerEvent&) override { isClicked = false; }
    void OnPointerEnter(const PointerEvent&) override;
};

/// Runs its object's text through six bright colours without end.
class ColorAnimationCtrl : public Component {
public:
    /// Parses and logs a colour; clear when it is none.
    static Color onGetColor(std::string_view t_Hexadecimal);

    void OnStart() override;
};

/// Keeps the nearest text at or above it slanted one way, whatever its parent does.
class TextNameItem : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Text> textName;
};

/// Moves its object to the world's origin.
class RestPos : public Component {
public:
    void OnCreate() override { object->SetPosition(kZero); }
};

/// Asks the publisher which picture to show, and shows the same one either way.
class SetImage : public Component {
public:
    void OnEnable() override;
};

/// A button handler that only logs.
class OnClickReturnBtn : public Component {
public:
    void OnClickReturn();
};

/// Lets the back key press its object's button, unless something covers the button.
class BackKeyButton : public Component {
public:
    /// Whether this frame's back key is for `target`: pressed, not yet taken, and nothing covers the target's middle.
    /// True takes it.
    static bool TakePress(const Ref<Object>& target);

    void OnFrame() override;
};

// Marks without behaviour.
class ScrollOffset : public Component {};
class SetBanner : public Component {};
class SetPos : public Component {};
class MyScrollVideContent : public Component {};

} // namespace dawdle
