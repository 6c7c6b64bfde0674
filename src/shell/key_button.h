#pragma once

#include <string>

#include "engine/audio/sound_takes.h"
#include "engine/ui/pointer.h"

namespace dawdle {

/// Implemented by the calculator's root component, to hear its keys.
class CalculatorInput {
public:
    virtual ~CalculatorInput() = default;
    virtual void InputStr(const std::string& text) = 0;
    virtual void CalculatorRes() = 0;
};

enum class ButtonType {
    pressDownSwitch, ///< each press flips its look
    pressHoldSwitch, ///< looks pressed while it is held
};

/// A key with two looks. In the calculator, releasing the key named "btn_<text>" types that text.
class IPointerButton : public Component, public PressHandler {
public:
    ButtonType buttonType = ButtonType::pressHoldSwitch;
    Ref<Object> btnDownObj, btnUpObj;
    SoundTakes pressDownAudioClip, pressUpAudioClip;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Respond(bool looksDown, SoundTakes& sound);
};

} // namespace dawdle
