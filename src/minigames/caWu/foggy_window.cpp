/*
 * Runs a cycle: rubbing clears a fog layer, the layer is destroyed, and after a pause a copy of
 * the template covers the other view. Layers report to the window through CaChuFinish, and their
 * sound timers also go into its allTweens.
 */
#include "minigames/caWu/foggy_window.h"

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr float kClearSeconds = 3;

} // namespace

void enterGame_caWu::CaChuFinish(Ref<Object> caCuObj) {
    Destroy(caCuObj);
    // Held by the window's list, not by the layer that has just been destroyed.
    MyTool::DelayToDo([this] { MistOver(); }, kClearSeconds, allTweens);
}

void enterGame_caWu::MistOver() {
    const auto fog = Instantiate(templateWu, templateWu->Parent());
    fog->SetLocalPosition(kZero);
    fog->SetLocalScale(kOne);
    fog->SetActive(true);

    // Both views are set from this one earlier state, so exactly one is switched on afterwards,
    // even if they began alike.
    const bool firstWasShown = paints.at(0)->ActiveSelf();
    paints.at(0)->SetActive(!firstWasShown);
    paints.at(1)->SetActive(firstWasShown);
}

void ChangeTexturePixel::OnDrag(const PointerEvent&) {
    if (RubAtPointer()) PlayCaCuSound();
}

void ChangeTexturePixel::OnFrame() {
    if (Input::PointerReleased()) StopSound();
}

void ChangeTexturePixel::OnCleared() {
    Log::Info("擦除完成");
    enterGame_caWu_1->CaChuFinish(object);
}

void ChangeTexturePixel::PlayCaCuSound() {
    if (isPlayingSound) return;
    isPlayingSound = true;
    const auto& take = caCuClip.Next();
    MyAudios::Instance()->PlaySound(take);
    // The flag falls after one take's length, so continued rubbing starts the next take.
    soundTimer = MyTool::DelayToDo([this] { isPlayingSound = false; }, take->Length(), this);
    enterGame_caWu_1->allTweens.Add(soundTimer);
}

void ChangeTexturePixel::StopSound() {
    if (!isPlayingSound) return;
    MyAudios::Instance()->audioSources.at(0)->clip = {};
    isPlayingSound = false;
    // Left running, it would let a second sound start over that of the next stroke.
    soundTimer.Kill();
}

REGISTER_COMPONENT(enterGame_caWu, templateWu, paints);
REGISTER_COMPONENT(ChangeTexturePixel, imageRectTransform, caCuClip, enterGame_caWu_1, isPlayingSound, m_PixelAcount,
                   m_IsDrag, Radius, m_Complete);

} // namespace dawdle
