/*
 * Runs a game of popping every bubble in a picture before the next one comes. A press or a held
 * pointer sliding in reaches AnPaoPao, which flattens the bubble, raises the game's curNum and
 * asks the game for a sound and a burst. The game itself compares curNum with targetNum each frame
 * and moves on.
 */
#include "minigames/paoMo/bubble_film.h"

#include "engine/device/settings.h"
#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr std::string_view kPictureKey = "paoMo_curPaint";
constexpr float kNextPictureDelay = 0.5f;
constexpr float kBurstSeconds = 2;

} // namespace

void enterGame_paoMo::OnCreate() {
    burstTimers.resize(anis.size());
    curPaintNum = Settings::GetInt(kPictureKey, 1);
    // A saved number beyond the list, such as 14 with thirteen paints, would make paints.at throw
    // in StartGame.
    if (curPaintNum < 1 || curPaintNum > std::ssize(paints)) curPaintNum = 1;
    StartGame();
}

void enterGame_paoMo::StartGame() {
    Destroy(curPaint);
    curNum = 0;
    isEnding = false;
    curPaint = Instantiate(paints.at(curPaintNum - 1), curPaitnPar);
    // Each picture is to be popped whole, so its target is the number of bubbles it holds.
    targetNum = static_cast<int>(curPaint->GetAllInChildren<paoMo_iPointButton>(Inactive::Include).size());
}

void enterGame_paoMo::CheckNum() {
    if (isEnding || curNum < targetNum) return;
    // The count stays full until StartGame resets it, so without this flag each frame of the delay
    // would advance another picture.
    isEnding = true;
    MyAudios::Instance()->PlayPaiShouSussSound();
    // With thirteen paints, 12 leads to 13 and 13 wraps to 1. Saving before the delay keeps the
    // advance even if the game closes during it.
    curPaintNum = curPaintNum % static_cast<int>(paints.size()) + 1;
    Settings::SetInt(kPictureKey, curPaintNum);
    Delay(allTweens, kNextPictureDelay, [this] { StartGame(); });
}

void enterGame_paoMo::PlaySound() {
    MyAudios::Instance()->PlaySound(clickClips.Next());
}

void enterGame_paoMo::PlayAni(Vec3 position) {
    const auto idle = std::ranges::find_if(anis, [](const auto& burst) { return !burst->ActiveSelf(); });
    const auto index = idle == anis.end() ? 0 : idle - anis.begin();
    const Ref<Object> burst = anis.at(index);
    burst->SetActive(false);
    burst->SetPosition(position);
    burst->SetActive(true);
    // A reused burst may still have a timer running, which would hide it too early.
    burstTimers[index].Kill();
    burstTimers[index] = Delay(allTweens, kBurstSeconds, [burst] { burst->SetActive(false); });
}

void paoMo_iPointButton::OnCreate() {
    on = object->Find("on");
    flat = object->Find("flat");
    if (!enterGame_paoMo_1) enterGame_paoMo_1 = object->GetInParents<enterGame_paoMo>();
}

void paoMo_iPointButton::OnPointerEnter(const PointerEvent&) {
    if (Input::PointerHeld()) AnPaoPao();
}

void paoMo_iPointButton::AnPaoPao() {
    if (!on->ActiveSelf()) return;
    on->SetActive(false);
    flat->SetActive(true);
    ++enterGame_paoMo_1->curNum;
    enterGame_paoMo_1->PlaySound();
    enterGame_paoMo_1->PlayAni(object->Position());
}

REGISTER_COMPONENT(enterGame_paoMo, paints, curPaitnPar, anis, clickClips, curPaintNum, curNum, targetNum, isEnding);
REGISTER_COMPONENT(paoMo_iPointButton, enterGame_paoMo_1);

} // namespace dawdle
