/*
 * Shows the runner's screens in turn and keeps cameras and markers on their targets. UIManage
 * starts with the start screen alone; its button opens the tip, and the first press there opens
 * the health bar and sets the player running. RunningMan later changes to the fight screen and
 * passes it both healths. The bars are only told values and decide nothing about the game, while
 * the followers work out their place anew in each late frame.
 */
#include "squid/runner/screens.h"

#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "squid/common/level_base.h"
#include "squid/common/run.h"
#include "squid/runner/fighters.h"
#include "squid/runner/running_man.h"

namespace dawdle {
namespace {

constexpr Color kBelowTarget{1, 0, 0, 1}, kAtTarget{0, 1, 0, 1};
constexpr float kPercent = 100;

} // namespace

void UIManage::OnCreate() {
    instance = this;
}

void UIManage::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIManage::OnStart() {
    ShowStartUI(true);
    ShowGameUI(false);
    ShowGameTip(false);
    ShowFightUI(false);
}

void StartUI::Btn_StartGame() {
    const auto screens = UIManage::Instance();
    screens->ShowStartUI(false);
    screens->ShowGameTip(true);
    // The exchange lets only the first press of the button change the common screen state; later
    // presses skip it.
    if (std::exchange(IsFrist, false)) {
        if (const auto run = SquidGameController::Instance()) run->onSetComnonUIState(false, false);
    }
    HidePartyProgress();
}

void GameTip::stopHandMoveAni() {
    if (const auto animator = hand ? hand->Get<Animator>() : nullptr) animator->SetEnabled(false);
}

void GameTip::startHandMoveAni() {
    if (const auto animator = hand ? hand->Get<Animator>() : nullptr) animator->SetEnabled(true);
}

void GameTip::OnFrame() {
    if (!Input::PointerPressed()) return;
    stopHandMoveAni();
    UIManage::Instance()->ShowGameTip(false);
    UIManage::Instance()->ShowGameUI(true);
    Player::Instance()->starRun();
}

void GameUI::OnCreate() {
    instance = this;
    addHpText->object->SetActive(false);
    minuHpText->object->SetActive(false);
}

void GameUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameUI::setHpBar(int hpValue, int targetHpValue) {
    // Health is taken as a share of 100: 50 gives 0.5 * 778 = 389. Nothing limits it here, so a
    // value above 100 draws a bar wider than barWidth.
    hpBar->SetSize({static_cast<float>(hpValue) / kPercent * barWidth, kBarHeight});
    hpBarImage->color = hpValue < targetHpValue ? kBelowTarget : kAtTarget;
    if (hpText) hpText->SetText(std::to_string(hpValue));
}

void GameUI::setTargetLine(int hpValue) {
    // The offset moves the zero point by about half the bar's width: a target of 20 lands at 155.6
    // - 390 = -234.4, and one of 50 at -1.
    line->SetAnchoredPosition({static_cast<float>(hpValue) / kPercent * barWidth - kLineOffset, 0});
    if (lineText) lineText->SetText(std::to_string(hpValue));
}

void GameUI::showAddHpText(int value) {
    addHpText->SetText(fmt::format("+{}", value));
    addHpText->object->SetActive(true);
    isDelay1 = true;
    delayTime1 = 0;
}

void GameUI::showMinuHpText(int value) {
    // No sign is added, so a loss has to come in as a negative value: -10 shows as "-10".
    minuHpText->SetText(std::to_string(value));
    minuHpText->object->SetActive(true);
    isDelay2 = true;
    delayTime2 = 0;
}

void GameUI::OnFrame() {
    // Counts frames, not seconds: the text stays for 50 calls and goes at the 51st. Showing a text
    // again sets its count back to 0, and the two texts age separately.
    const auto age = [](bool& showing, int& frames, const Ref<Text>& text) {
        if (!showing || ++frames <= kTextFrames) return;
        showing = false;
        text->object->SetActive(false);
    };
    age(isDelay1, delayTime1, addHpText);
    age(isDelay2, delayTime2, minuHpText);
}

void FightUI::OnCreate() {
    instance = this;
}

void FightUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FightUI::setPlayerHp(int value) {
    playerHp = value;
    playerHpBar->value = static_cast<float>(value) / kPercent;
}

void FightUI::setBossHp(int value) {
    bossHp = value;
    // The boss's share is of the stage's maximum, not of 100: 75 of 150 gives 0.5. bossMaxHp must
    // therefore be set, and above 0, before this call.
    bossHpBar->value = static_cast<float>(value) / static_cast<float>(RunningMan::bossMaxHp);
}

void GameraFollow::OnStart() {
    offset = object->Position() - curPlayer->Position();
    // With no sideways offset the follower takes the target's x exactly, while height and depth
    // keep the distance measured once at the start.
    offset.x = 0;
}

void GameraFollow::OnLateFrame() {
    object->SetPosition(curPlayer->Position() + offset);
}

void GameraFollow1::OnStart() {
    offset = object->Position() - curPlayer->Position();
    offset.z = 0;
}

void GameraFollow1::OnLateFrame() {
    object->SetPosition(curPlayer->Position() + offset);
}

void UIFllowerModel::OnLateFrame() {
    const auto camera = Camera::Main();
    if (!m_TargeModel || !camera) return;
    const Vec3 screen = camera->WorldToScreen(m_TargeModel->Position());
    // Only x and y are set, so the element keeps its own depth. Without a target or a camera it
    // stays where it last was.
    object->SetPositionXY(Vec2(screen));
}

REGISTER_COMPONENT(UIManage, StartUI, GameUI, GameTip, FightUI);
REGISTER_COMPONENT(StartUI, touchText, IsFrist, Btn_StartGame);
REGISTER_COMPONENT(GameTip, hand);
REGISTER_COMPONENT(GameUI, hpBar, hpBarImage, line, addHpText, minuHpText, hpText, lineText, setTargetLine);
REGISTER_COMPONENT(FightUI, playerHpBar, bossHpBar, playerHp, bossHp, getPlayerHp, getBossHp);
REGISTER_COMPONENT(GameraFollow, curPlayer, offset);
REGISTER_COMPONENT(GameraFollow1, curPlayer, offset);
REGISTER_COMPONENT(UIFllowerModel, m_TargeModel);

} // namespace dawdle
