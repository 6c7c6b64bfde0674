/*
 * Turns a press into a look, a sound and a buzz, and hands calculator keys on to the running game.
 * Releases matter only to pressHoldSwitch keys, so a calculator key must be of that type.
 */
#include "shell/key_button.h"

#include "shell/game_manager.h"
#include "shell/main_menu.h"
#include "shell/toy_sounds.h"

namespace dawdle {

void IPointerButton::Respond(bool looksDown, SoundTakes& sound) {
    constexpr float kPitchSpread = 0.15f;
    constexpr int kBuzzMilliseconds = 20;
    if (btnDownObj) btnDownObj->SetActive(looksDown);
    if (btnUpObj) btnUpObj->SetActive(!looksDown);
    if (sound) GestoreSuoni::Instance()->Play(sound, 1, kPitchSpread);
    MyGameManager::Vibrate(kBuzzMilliseconds);
}

void IPointerButton::OnPointerDown(const PointerEvent&) {
    // Must be read before Respond changes the look. Without a btnDownObj, a press always counts as
    // going down.
    const bool flipsUp = buttonType == ButtonType::pressDownSwitch && btnDownObj && btnDownObj->ActiveInHierarchy();
    Respond(!flipsUp, pressDownAudioClip);
    Log::Info("OnPointerDown");
}

void IPointerButton::OnPointerUp(const PointerEvent&) {
    if (buttonType != ButtonType::pressHoldSwitch) return;
    Respond(false, pressUpAudioClip);

    const auto game = newUI_mainUI::game;
    if (!game || game->name != "ab3_enterGame_jianPan(Clone)") return;
    const auto calculator = game->Get<CalculatorInput>();
    if (object->name == "btn_=") {
        calculator->CalculatorRes();
    } else {
        // "btn_7" types "7". A name without "_" has no second piece, and at() would throw.
        calculator->InputStr(Split(object->name, '_').at(1));
    }
}

REGISTER_COMPONENT(IPointerButton, buttonType, btnDownObj, btnUpObj, pressDownAudioClip, pressUpAudioClip);

} // namespace dawdle
