/*
 * Holds the screens that stand between the levels of a run: the account at the end of a pass and
 * the win and fail results. Each is given its callbacks after it has been instantiated, runs the
 * matching one when a button is pressed, and then destroys itself. An account without a callback
 * simply closes, while a result screen without one falls back on the box's main menu, so it also
 * works outside a run. Small components beside them move the figure and the win display.
 */
#include "squid/common/run_screens.h"

#include "engine/content/resources.h"
#include "engine/game_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "shell/box.h"
#include "shell/game_manager.h"
#include "shell/main_menu.h"
#include "squid/common/level_start.h"
#include "squid/common/words.h"

namespace dawdle {
namespace {

constexpr float kFigureDropSpeed = 10;
constexpr float kSignDropForce = 3000;

void FillRow(Ref<Object> row, std::string_view label, std::string words) {
    row->Find(label)->Get<Text>()->SetText(std::move(words));
    // Arranged after the text is set, since the new words may differ in width from the old.
    if (const auto layout = row->Get<HorizontalLayout>()) layout->Arrange();
}

} // namespace

void ResultAccountController::OnCreate() {
    object->Find("Canvas/BtNextLevel")->Get<Button>()->onClick.Subscribe(this, [this] { onClickNextlevelCB(); });
}

void ResultAccountController::onInitResultAccountData(int t_round, int rewardgoldcount,
                                                      std::function<void()> t_nextcb) {
    m_nextlevelcb = std::move(t_nextcb);
    FillRow(object->Find("Canvas/list_01"), "leveldes", FontLibraryController::LevelLabel(t_round));
    FillRow(object->Find("Canvas/list_02"), "goldcount", std::to_string(rewardgoldcount));
    onPlayAudio("UI_final_win");
}

void ResultAccountController::onClickNextlevelCB() {
    // The callback is stored in this component, so it runs before the object is destroyed. It may
    // open the next screen itself.
    if (m_nextlevelcb) m_nextlevelcb();
    Destroy(object);
}

void ResultAccountRoleCtrl::OnStart() {
    m_rigidbody = object->Get<Body3D>();
    if (m_rigidbody) m_rigidbody->AddForce(kDown * kFigureDropSpeed, ForceKind::VelocityChange);
}

void ResultAccountRoleCtrl::OnFrame() {
    // Turns any upward speed downwards, so the figure does not bounce: rising at 3 becomes falling
    // at 3. Sideways speed is dropped in the same step.
    if (m_rigidbody && m_rigidbody->velocity.y > 0) m_rigidbody->velocity = kDown * m_rigidbody->velocity.y;
}

void RunResultScreen::Btn_Home() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    // A run sets `onHome` to leave its own scene; without it the menu is in the same scene and
    // only needs showing.
    if (onHome) {
        onHome();
    } else {
        MyGameManager::instance->newUI_MainUI_1->object->SetActive(true);
    }
    Destroy(object);
}

void RunResultScreen::PlayAgain() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    if (onAgain) {
        onAgain();
    } else {
        MyGameManager::instance->newUI_MainUI_1->ContinueYouYuGame();
    }
    Destroy(object);
}

void RunResultScreen::OnDestroy() {
    MyAudios::Instance()->Reset();
}

void ResultFailController::OnEnable() {
    if (fallObjRb) fallObjRb->AddForce(kDown * kSignDropForce);
    MyAudios::Instance()->PlaySound(loseClip);
}

void ResultWinController::OnEnable() {
    MyAudios::Instance()->PlaySound(winClip);
}

void ResultWinAniamtionctrl::OnStart() {
    const auto swing = [this](float degrees, float seconds) {
        return Tween::LocalRotateX(object, degrees, seconds).Easing(Ease::Linear);
    };
    // One round takes three seconds and ends at 0 degrees, so from the second round on each begins
    // where the last one stopped, without a jump.
    Tween::Sequence(this).Append(swing(-5, 1)).Append(swing(3, 1.6f)).Append(swing(0, 0.4f)).Loops(Tween::kForever);
}

void RunStage::ShowAccount(int round) {
    constexpr int kSampleReward = 45;
    // With an empty callback the button only closes the screen, so the account can be shown
    // without a run behind it.
    Instantiate(Resources::Template("squid/common/run/account"))
        ->Get<ResultAccountController>()
        ->onInitResultAccountData(round, kSampleReward, {});
}

void RunStage::ShowTicket(int level) {
    Instantiate(Resources::Template("squid/common/run/ticket"))->Get<LevelStart>()->SetStart(level, {});
}

REGISTER_STATICS(RunStage, ShowAccount, ShowTicket);
REGISTER_DERIVED(ResultAccountController, ZR::BaseBeHaviour, onClickNextlevelCB);
REGISTER_COMPONENT(ResultAccountRoleCtrl);
REGISTER_DERIVED(RunResultScreen, ZR::BaseBeHaviour, Btn_Home);
REGISTER_DERIVED(ResultFailController, RunResultScreen, loseClip, fallObjRb, Btn_RestartGame);
REGISTER_DERIVED(ResultWinController, RunResultScreen, winClip, Btn_ContinueGame);
REGISTER_COMPONENT(ResultWinAniamtionctrl);

} // namespace dawdle
