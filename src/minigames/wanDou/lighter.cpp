#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A lighter whose lid flips at a tap, and which burns while it is open.
class enterGame_daHuoJi : public Component {
public:
    bool isOpen = false;
    bool canControl = true; ///< false during a flip
    Ref<Object> gaiZi;      ///< the lid, with its origin at the hinge
    Ref<Object> fire;
    Ref<Object> ranShaoAudio; ///< makes the burning sound while it is active
    SoundTakes switchClip;

    void Btn_DaHuo();

private:
    static constexpr float kOpenAngle = 100;
    static constexpr float kFlipSeconds = 0.3f;
    static constexpr float kFlameDelay = 0.1f;

    void ShowFlame();

    TweenList allTweens;
};

void enterGame_daHuoJi::Btn_DaHuo() {
    if (!canControl) return;
    canControl = false;
    MyAudios::Instance()->PlaySound(switchClip.Next());
    isOpen = !isOpen;
    Tween::LocalRotate(gaiZi, {0, 0, isOpen ? kOpenAngle : 0}, kFlipSeconds).OnComplete(allTweens, [this] {
        canControl = true;
    });
    MyTool::DelayToDo([this] { ShowFlame(); }, kFlameDelay, allTweens);
}

void enterGame_daHuoJi::ShowFlame() {
    fire->SetActive(isOpen);
    ranShaoAudio->SetActive(isOpen);
}

REGISTER_COMPONENT(enterGame_daHuoJi, isOpen, canControl, gaiZi, fire, ranShaoAudio, switchClip, Btn_DaHuo);

} // namespace dawdle
