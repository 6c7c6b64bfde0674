#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A wall switch and the lamp that it turns on and off.
class enterGame_kaiGuanDeng : public Component {
public:
    Ref<Object> kaiDeng;  ///< the lit lamp
    Ref<Object> guanDeng; ///< the dark lamp
    SoundTakes switchAudioClip;

    /// `clickObj` is the switch, with its two looks as the children "on" and "off".
    void Btn_SwtichDeng(Ref<Object> clickObj);

private:
    static constexpr float kPitchVariation = 0.08f;
    static constexpr int kVibrationMilliseconds = 20;
};

void enterGame_kaiGuanDeng::Btn_SwtichDeng(Ref<Object> clickObj) {
    GestoreSuoni::Instance()->Play(switchAudioClip, 1, kPitchVariation, 1, 0, /*waitForComplete*/ true);
    Box::Vibrate(kVibrationMilliseconds);

    const bool lit = !kaiDeng->ActiveSelf();
    kaiDeng->SetActive(lit);
    guanDeng->SetActive(!lit);
    clickObj->Find("on")->SetActive(lit);
    clickObj->Find("off")->SetActive(!lit);
}

REGISTER_COMPONENT(enterGame_kaiGuanDeng, kaiDeng, guanDeng, switchAudioClip, Btn_SwtichDeng);

} // namespace dawdle
