/*
 * Redraws the counters and buttons over the level map from the wallet, the player's progress and
 * the local clock each time the overlay is entered. While it is shown, a wallet callback refreshes
 * the coins, and the per-frame step brings the side columns back and switches the daily challenge
 * on and off with the day. The box, the spin and the challenge share one scheme: a refresh method
 * works out the state, sets the parts' visibility and starts or stops the icon's beckoning. The
 * click handlers open popups whose callbacks run the same refresh methods again.
 */
#include "bubble/screens/setting_overlay.h"

#include "bubble/data/bubble_score.h"
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/popups/daily_clock.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/data_set_loader.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/level_scene.h"
#include "engine/core/language.h"
#include "engine/core/registry.h"
#include "engine/device/settings.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/profile.h"
#include "platform/services/wallet/wallet.h"
#include "ui/scene/scene.h"

namespace dawdle {

using PopupParts::BoxReady, PopupParts::ShakeAndHop;

namespace {

// Both are tested with `IsCleared`, so the feature opens once that level has been won, not when it
// is reached.
constexpr int kSpinLevel = 19, kChallengeLevel = 30;
// The last one is how long, in seconds, no `HideOverlay` call may come before the columns slide
// back.
constexpr float kSlideSeconds = 0.5f, kSlideDistance = 10, kReturnDelay = 0.1f;

} // namespace

// The tween handle doubles as the on/off state, so repeating a call neither restarts the loop nor
// disturbs an icon at rest. Killing the loop leaves the icon wherever the shake had it, which is
// why scale, rotation and position are all put back by hand.
void SettingOverlayHandler::Beckoning::Set(bool on) {
    if (on == loop.IsAlive()) return;
    if (on) {
        pulse->StartAnimation();
        loop = ShakeAndHop(icon);
        return;
    }
    pulse->StopAnimation();
    pulse->object->SetLocalScale(kOne);
    loop.Kill();
    icon->SetLocalEuler(Vec3(0));
    icon->SetLocalPosition(rest);
}

void SettingOverlayHandler::OnCreate() {
    // The home positions are taken here, before anything has slid. Each later slide is measured
    // from them.
    for (const Ref<Object>& item : rightItem) sliders.push_back({item, item->LocalPosition(), true});
    for (const Ref<Object>& item : leftItem) sliders.push_back({item, item->LocalPosition(), false});
    shakeSeq = {aniLevelClearBox, levelClearBoxIcon, levelClearBoxIcon->LocalPosition()};
    // These two leave `rest` at zero, so when they stop, their icons go to the parent's origin;
    // the box icon above returns to its recorded place.
    luckySpinSeq = {aniLuckySpin, luckyIcon};
    challengeSeq = {aniChallenge, challengeIcon->object};
}

void SettingOverlayHandler::OnEnterUIOveray(const std::any&) {
    // The slide is killed before the items are set to their homes below; a tween still running
    // would pull them away again.
    seq.Kill();
    StopBeckoning();
    hideTime = 0;
    isHide = false;
    SetText();
    SetStarCount();
    for (const Slider& slider : sliders) slider.item->SetLocalPosition(slider.home);
    SetLevelClearBox();
    SetLuckySpin();
    // The challenge is off during the first hour after midnight, when `LocalHour` is 0.
    challengeActive = Director::LocalHour() != 0;
    challengeActive ? SetDailyChallengeIcon() : EndChallengeDay();
    dataSet->object->SetActive(Quillora::Profile::IsEnableCheat());
    dataSet->SetText("DataSet : " + Root::GetPostfix());
    // The callback holds `this`, so the subscription must end in `OnLeaveUIOveray`, which uses the
    // same key.
    Quillora::Wallet::itemChangedCallback.Subscribe(this, std::bind_front(&SettingOverlayHandler::OnChangedItem, this));
}

void SettingOverlayHandler::OnLeaveUIOveray() {
    Quillora::Wallet::itemChangedCallback.Unsubscribe(this);
    StopBeckoning();
}

void SettingOverlayHandler::StopBeckoning() {
    for (Beckoning* each : {&shakeSeq, &luckySpinSeq, &challengeSeq}) each->Set(false);
}

void SettingOverlayHandler::SetText() {
    const int coins = Quillora::Wallet::GetItemCount("coin");
    coincount->SetText(BubbleScore::Format(coins));
    // The type shrinks as digits are added: 999 is drawn at 56, 1000 at 47 and 10000 at 40.
    coincount->size = coins < 1000 ? 56 : coins < 10000 ? 47 : 40;
}

void SettingOverlayHandler::SetStarCount() {
    starcount->SetText(BubbleScore::Format(Root::Data()->StarCount()));
}

void SettingOverlayHandler::SetLevelClearBox() {
    const bool ready = BoxReady();
    levelClearBox->SetActive(PopupParts::AnyBoxLeft());
    levelClearBoxOpen->SetActive(ready);
    shakeSeq.Set(ready);
    levelClearBoxText->SetText(ready ? "" : InLanguage("Level {}", "关卡 {}", PopupParts::NextBoxLevel()));
}

// Puts the button into its cooldown look first, then either shows the lock or lets `CoStartTimer`
// bring the ready look back. Stopping the old timer first keeps two routines from writing the same
// label when this is called again.
void SettingOverlayHandler::SetLuckySpin() {
    const bool locked = !LevelInfo::IsCleared(kSpinLevel);
    spinTimer.Stop();
    luckySpinSeq.Set(false);
    luckySpinClick->SetActive(false);
    luckySpinUI->SetActive(locked);
    luckySpinLockSprite->SetActive(locked);
    luckySpin->SetEnabled(!locked);
    if (locked) {
        luckySpinText->SetText(InLanguage("Level {}", "关卡 {}", kSpinLevel));
    } else if (object->ActiveInHierarchy()) {
        // An inactive overlay starts no routine; the call made on the next entry does it.
        spinTimer = StartRoutine(CoStartTimer());
    }
}

// With no stored time there is nothing to count down, and the spin is shown as ready at once.
Routine SettingOverlayHandler::CoStartTimer() {
    if (const auto next = DailyClock::Stored(DailyClock::kSpinTimeKey)) {
        co_await DailyClock::CoCountDown(luckySpinText, *next);
    }
    luckySpinUI->SetActive(true);
    luckySpinClick->SetActive(true);
    luckySpinSeq.Set(true);
}

void SettingOverlayHandler::SetDailyChallengeIcon() {
    const int day = Director::Weekday();
    const int reach = Settings::GetInt(Director::kChallengeReachKey), target = Common::CHALLENGE_TARGET[day];
    const bool locked = !LevelInfo::IsCleared(kChallengeLevel);
    const bool met = reach >= target;
    // A met target alone does not end the challenge: it runs on, with the open mark beckoning,
    // until the reward has been taken too.
    const bool running = Director::IsDailyChallengeTime() && !(met && Director::GetDailyChallengeReward());

    challengeIcon->SetSpriteName(Common::CHALLENGE_ICON_SPRITE[day]);
    // An unlocked challenge that is not running is hidden altogether, while a locked one stays
    // visible to show the level it needs.
    challenge->SetActive(locked || running);
    challengeLock->object->SetActive(locked);
    challengeCollider->SetEnabled(!locked);
    challengeBtnOpen->SetActive(running && met);
    challengeSeq.Set(running && met);
    challengeProgress->object->SetActive(running && !met);
    // The float factor comes first so that the division is not done in integers: 5 of 20 gives 25,
    // where 5 / 20 would give 0.
    challengeProgress->Percent = 100.f * reach / target;
    challengeText->SetText(locked ? InLanguage("Level {}", "关卡 {}", kChallengeLevel)
                                  : fmt::format("{}/{}", reach, target));
    challengeTimerbar->SetActive(running);
    challengeTimerbar->SetLocalPosition({0, met ? -1.7f : -1.5f, -3});
    challengeTimer.Stop();
    if (running) challengeTimer = StartRoutine(DailyClock::CoCountDownToMidnight(challengeRemainTime));
}

// The stored day is compared for inequality, not order, so a stored day that lies ahead of today
// also counts as new.
bool SettingOverlayHandler::IsNewChallengeDay() {
    return LevelInfo::IsCleared(kChallengeLevel) && Director::LocalHour() != 0 && !Director::ClearLastLevel() &&
           Settings::GetString(Director::kChallengeDayKey) != Director::Today();
}

void SettingOverlayHandler::StartChallengeDay() {
    Director::SetDailyChallenge();
    SetDailyChallengeIcon();
    challengeActive = true;
    if (const auto map = LevelSceneHandler::Current()) map->ShowDailyChallengePopup();
}

void SettingOverlayHandler::EndChallengeDay() {
    challenge->SetActive(false);
    challengeActive = false;
}

// Hidden time adds up only while the columns are away, and `HideOverlay` sets it to zero on each
// call. `challengeActive` makes the day's changes happen once: at 00:00 the challenge ends and the
// flag drops, and from 01:00 on a day not yet started raises it again.
void SettingOverlayHandler::OnFrame() {
    if (isHide && (hideTime += Time::Delta()) >= kReturnDelay) ShowOverlay();
    if (!challengeActive) {
        if (IsNewChallengeDay()) StartChallengeDay();
    } else if (Director::LocalHour() == 0 && LevelInfo::IsCleared(kChallengeLevel)) {
        EndChallengeDay();
    }
}

// Catches a day that changed while the game was paused. Paused at 22:00 and resumed at 09:00, the
// flag is still up and the hour is not 0, so `OnFrame` would notice nothing.
void SettingOverlayHandler::OnPause(bool paused) {
    if (paused || !LevelInfo::IsCleared(kChallengeLevel) || Director::ClearLastLevel()) return;
    if (Director::LocalHour() == 0) return EndChallengeDay();
    if (IsNewChallengeDay()) StartChallengeDay();
}

void SettingOverlayHandler::HideOverlay() {
    hideTime = 0;
    // Further calls while hidden only restart the wait; the slide under way goes on.
    if (std::exchange(isHide, true)) return;
    seq.Kill();
    seq = Tween::Sequence(this);
    for (const auto& [item, home, isRight] : sliders) {
        if (isRight) item->Translate({0, 2, 0}, Space::World);
        // The target is reckoned from the home position, not the present one, so neither the jump
        // above nor an interrupted slide adds up over repeated hides.
        seq.Insert(0, Tween::LocalMove(item, home + (isRight ? kRight : kLeft) * kSlideDistance, kSlideSeconds));
    }
}

void SettingOverlayHandler::ShowOverlay() {
    if (!std::exchange(isHide, false)) return;
    seq.Kill();
    seq = Tween::Sequence(this);
    // Each item starts from where it is, so a return that interrupts the way out has no jump.
    for (const Slider& slider : sliders) seq.Insert(0, Tween::LocalMove(slider.item, slider.home, kSlideSeconds));
}

void SettingOverlayHandler::OnClickStore() {
    QZSoundHelper::Play("common_button");
    Scene::ShowPopup("StorePopup");
}

void SettingOverlayHandler::OnClickSetting() {
    QZSoundHelper::Play("common_button");
    Scene::QueuePopup("SettingPopup", std::string("Setting"));
}

void SettingOverlayHandler::OnClickLuckySpin() {
    QZSoundHelper::Play("common_button");
    // The countdown rests while the popup is up; the callback starts it anew from the stored time.
    spinTimer.Stop();
    Scene::QueuePopup("LuckySpinPopup", {}, [this](const std::any&) { SetLuckySpin(); });
}

void SettingOverlayHandler::OnClickLevelClearBox() {
    QZSoundHelper::Play("common_button");
    PopupParts::OpenLevelClearBox([this] {
        SetLevelClearBox();
        SetText();
    });
}

void SettingOverlayHandler::OnClickDailyChallenge() {
    QZSoundHelper::Play("common_button");
    // Whatever the result: the back key can close the popup after the reward was paid.
    Scene::QueuePopup("DailyChallengePopup", DailyChallengeParam{.ok = Director::ClearLastLevel()},
                      [this](const std::any&) {
                          if (Director::GetDailyChallengeReward()) SetDailyChallengeIcon();
                      });
}

void SettingOverlayHandler::OnClickLevelReturn() {
    Director::ReturnToBox();
}

void SettingOverlayHandler::OnClickDataSet() {
    DataSetLoader::Toggle([this] {
        dataSet->SetText("DataSet : " + Root::GetPostfix());
        Scene::SendMessage<LevelSceneHandler>("Refresh");
    });
}

REGISTER_COMPONENT(SettingOverlayHandler, coincount, starcount, dataSet, rightItem, leftItem, levelClearBox,
                   levelClearBoxIcon, levelClearBoxOpen, levelClearBoxText, luckySpin, luckySpinText,
                   luckySpinLockSprite, luckyIcon, luckySpinClick, luckySpinUI, challenge, challengeBtnOpen,
                   challengeTimerbar, challengeIcon, challengeLock, challengeProgress, challengeText,
                   challengeRemainTime, challengeCollider, aniLevelClearBox, aniLuckySpin, aniChallenge, HideOverlay,
                   OnClickStore, OnClickSetting, OnClickLuckySpin, OnClickLevelClearBox, OnClickDailyChallenge,
                   OnClickLevelReturn, OnClickDataSet);

} // namespace dawdle
