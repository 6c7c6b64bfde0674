/*
 * Freezes the game by setting the time scale to 0 and counts down in real time while the player
 * chooses. A watched video leads to Revive, which calls FuHuo on the game being played; refusing,
 * or letting the time run out, leads to Btn_no, which fails the game. Both ways hide the screen,
 * and it is OnDisable that sets the clock going again.
 */
#include "squid/common/revive_screen.h"

#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/game_manager.h"
#include "shell/localization.h"
#include "shell/main_menu.h"
#include "squid/common/level_base.h"

namespace dawdle {
namespace {

constexpr float kCountdownDelay = 0.3f;
constexpr float kTickVolume = 0.4f;
constexpr float kWordsBesideIcon = 50; ///< the revive button's words, right of its camera

} // namespace

Ref<squicGame_fuHuoUI> squicGame_fuHuoUI::Instance() {
    const auto box = MyGameManager::instance;
    if (!box || !box->squicGame_FuHuoUI_1) return {};
    return box->squicGame_FuHuoUI_1->object->Get<squicGame_fuHuoUI>();
}

void squicGame_fuHuoUI::OnEnable() {
    if (videoIcon) {
        videoIcon->SetActive(Box::VideosPlay());
        // The words stand in the middle of the button when they have it to themselves.
        if (const auto words = videoIcon->Parent()->Find("label"))
            words->SetLocalX(videoIcon->ActiveSelf() ? kWordsBesideIcon : 0);
    }
    StartCountdown();
}

void squicGame_fuHuoUI::OnDisable() {
    allTweens.KillAll();
    Time::SetScale(1);
}

// Serves both the opening of the screen and the return from a video that failed, so it resets
// every counter and gives the full five seconds again.
void squicGame_fuHuoUI::StartCountdown() {
    // A video may fail after the player has given up.
    if (!ActiveAndEnabled()) return;
    allTweens.KillAll();
    Time::SetScale(0);
    ShowByLanguage(cnObjs, enObjs);
    remainTime = kSeconds;
    remainTimeFloat = kSeconds;
    sinceTick = 0;
    ShowTime();
    const auto count = [this] {
        MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume);
        MyTool::TweenFixedUpdate_ignoreTimeScale([this] { CountDown(); }, kSeconds, allTweens, [this] { Btn_no(); });
    };
    // The delay must run in real time, since at a time scale of 0 an ordinary one would not
    // advance.
    Delay(allTweens, kCountdownDelay, count).RealTime();
}

void squicGame_fuHuoUI::CountDown() {
    remainTimeFloat -= Time::RealDelta();
    sinceTick += Time::RealDelta();
    if (sinceTick >= 1) {
        sinceTick = 0;
        --remainTime;
        MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume);
    }
    ShowTime();
}

void squicGame_fuHuoUI::ShowTime() {
    // The float can fall a little below zero on the last frame, hence the clamp. With 2.5 seconds
    // left, half the ring is filled.
    jinDuQuanImg->fillAmount = Clamp01(remainTimeFloat / kSeconds);
    for (const auto& digit : nums->Children()) digit->SetActive(digit->name == std::to_string(remainTime));
}

void squicGame_fuHuoUI::Btn_VedioFuHuo() {
    // Without this the countdown could reach Btn_no and fail the game while the video is showing.
    // The time scale stays at 0 meanwhile.
    allTweens.KillAll();
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
    Box::ShowVideoAd(this, [this] { Revive(); }, "复活成功", "revive success", [this] { StartCountdown(); });
}

void squicGame_fuHuoUI::Revive() {
    // Hiding comes first so that OnDisable has restored the clock before the game takes up play
    // again.
    object->SetActive(false);
    const std::pair<std::string_view, Ref<RevivableGame>> games[] = {
        {"muTouRen", woodenManController},
        {"tangBing", level_02_Controller},
        {"boLiQiao", bridgeGame},
        {"paoKu", kuPao_SumControl_1},
    };
    for (const auto& [name, game] : games) {
        // More than one of these references may be filled, so the name of the current game decides
        // which one is revived.
        if (game && name == MyGameManager::instance->newUI_MainUI_1->curSquicGameName) game->FuHuo();
    }
}

void squicGame_fuHuoUI::Btn_no() {
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
    object->SetActive(false);
    FailPartyGame();
}

void muTouRen_fuHuoUI::OnEnable() {
    for (int call = 0; call < squicGame_fuHuoUI::kSeconds; ++call) {
        Delay(allTweens, 1, [this] { --remainTime; });
    }
}

REGISTER_COMPONENT(squicGame_fuHuoUI, cnObjs, enObjs, jinDuQuanImg, nums, videoIcon, remainTime, remainTimeFloat,
                   Btn_VedioFuHuo, Btn_no);
REGISTER_COMPONENT(muTouRen_fuHuoUI, remainTime);

} // namespace dawdle
