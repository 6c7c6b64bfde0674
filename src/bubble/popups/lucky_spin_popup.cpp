/*
 * Runs the prize wheel from the idle turn to the credited prize. StartRound picks the winning slot
 * first, and CoPlay then turns the wheel to that slot's angle, so the animation only shows a
 * result already fixed. AnimationReward presents the prize and starts the cooldown, and
 * CoClosePopup credits it once, whether the player claims or closes. After a free spin a video may
 * be offered, which repeats the round without touching the cooldown. The cooldown is a stored
 * local time that CanSpin checks on opening.
 */
#include <numeric>

#include "bubble/data/bubble_score.h"
#include "bubble/popups/daily_clock.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/popups/small_dialogs.h"
#include "engine/core/registry.h"
#include "engine/device/settings.h"
#include "engine/physics3d/collider3d.h"
#include "engine/tween/tween.h"
#include "platform/runtime/sound_helper.h"
#include "platform/runtime/toolkit/qz_tool.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/wallet/wallet.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

using namespace Quillora;
using DailyClock::kSpinTimeKey;

/// What one of the wheel's eight slots pays, and its picture; the template lists them, clockwise from the top.
struct WheelSlot {
    // A wallet id. "coin" is treated apart: its label has no multiplication sign and its prize
    // flies as many coins.
    std::string item;
    int count = 0;
    std::string sprite;
    FIELDS(item, count, sprite);
};

constexpr int MAX_COUNT = 8;
using SlotWeights = std::array<int, MAX_COUNT>;
/// For a player with few coins, and for the others.
constexpr SlotWeights probByCoin[]{{2, 2, 7, 3, 7, 5, 3, 3}, {1, 3, 4, 4, 2, 6, 8, 4}};
// With 99 coins the first row of weights applies, with 100 the second.
constexpr int kFewCoins = 100, kCooldownHours = 12;
constexpr const char* kPlace = "LuckySpin+1";

void SetAllActive(std::initializer_list<Ref<Object>> objects, bool active) {
    for (const Ref<Object>& each : objects) each->SetActive(active);
}

// A spin is free if no time is stored or the stored time has passed.
bool CanSpin() {
    const auto next = DailyClock::Stored(kSpinTimeKey);
    if (!next) return true;
    if (*next > Calendar::LocalNow()) return false;
    // "NONE" reads back as no time, so SetSpinTime will count from now and not from the expired
    // time. The key itself remains, which tells GetRandomElement that this is not the first spin.
    Settings::SetString(kSpinTimeKey, "NONE");
    Settings::Save();
    return true;
}

void SetSpinTime(int hours) {
    // After "NONE", a spin at 09:00 stores 21:00. A time still stored would be extended instead.
    const auto base = DailyClock::Stored(kSpinTimeKey).value_or(Calendar::LocalNow());
    DailyClock::Store(kSpinTimeKey, base + std::chrono::hours(hours));
}

/// The prize wheel: a free spin every twelve hours, and one more for a video.
class LuckySpinPopupHandler : public PopupFrame {
public:
    Ref<Object> wheel, stopBtn, claimBtn, closeBtn, watchBtn, okBtn;
    Ref<BoxCollider3D> watchBtnCollider;
    Ref<Object> rewardRoot, rewardAni; ///< the prize's display, and the part of it that pops in
    Ref<Object> againText, rewardBox;
    Ref<Object> top; ///< the header that the prize flies to
    Ref<Sprite> itemIcon, topItemIcon;
    std::vector<Ref<Object>> coins;
    Ref<Text> claimText, itemCount, topItemText;
    float _SpeedUpTime = 0, _Friction = 2.6f, _TotalTime = 5;
    std::vector<WheelSlot> slots; ///< the wheel's, clockwise from the top

    /// Writes each slot's amount under its picture: coins by their number, an item as "×1".
    void OnCreate() override {
        if (slots.size() != MAX_COUNT) Log::Error("The lucky spin has {} slots, not {}", slots.size(), MAX_COUNT);
        for (int i = 0; i < std::ssize(slots); ++i) {
            const WheelSlot& slot = slots[i];
            // The template must have children slot0 to slot7, each with an "amount" text, in the
            // order of the slots list.
            const auto label = wheel->Find(fmt::format("slot{}/amount", i))->Get<Text>();
            label->SetText(slot.item == "coin" ? std::to_string(slot.count) : fmt::format("×{}", slot.count));
        }
    }

    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Other);
        // The comparison serves as the row index, false being 0. It is made once per opening, so a
        // prize won on the free spin does not change the odds of the video spin.
        probabilities = probByCoin[Wallet::GetItemCount("coin") >= kFewCoins];
        SetLuckySpinState(false);
        isSecondChance = false;
    }

    void OnLeavePopup() override {
        PopupFrame::OnLeavePopup();
        // Cleared so that the next opening does not take an old prize for one still waiting to be
        // credited.
        isRewardAniStarted = false;
    }

    // The idle turn loops forever and must be stopped when the popup is switched off.
    void OnDisable() override { tweener.Kill(); }

    void OnClickStop() {
        Click();
        StartRound();
    }

    void OnClickClaim() {
        Click();
        StartRoutine(CoClaim());
    }

    void OnClickWatch() {
        Click();
        // Blocks a second tap while the video is up; the callback turns it back on for each
        // outcome.
        watchBtnCollider->SetEnabled(false);
        PlayVideo(kPlace, [this](Video video) {
            watchBtnCollider->SetEnabled(true);
            if (video == Video::Offline) Scene::ShowPopup("AlertPopup");
            if (video != Video::Watched) return;
            SetLuckySpinState(true);
            StartRound();
            // Neither call above changes this flag, and it is read only after the wheel has
            // stopped, so setting it last is in time.
            isSecondChance = true;
        });
    }

    void OnClickClose() {
        Log::Info("转盘上的关闭按钮");
        Click();
        // A prize on show but not yet credited is paid out first, and the popup closes afterwards.
        if (isRewardAniStarted && !isGain) {
            StartRoutine(CoClosePopup(true));
        } else if (watchBtn->ActiveSelf()) {
            Scene::ShowPopup("DontMissPopup", {}, [this](const std::any& result) {
                using Answer = DontMissPopupHandler::EXIT_RESULT;
                // The pointer form of any_cast yields null for an empty or different result, so
                // anything but a clear QUIT keeps the wheel open.
                const auto* answer = std::any_cast<Answer>(&result);
                if (answer && *answer == Answer::QUIT) Close();
            });
        } else {
            Close();
        }
    }

private:
    // Valid only once StartRound has chosen a slot; before that the index is -1 and at() throws.
    const WheelSlot& Prize() const { return slots.at(mForceReward); }

    void SetLuckySpinState(bool canSpin) {
        tweener.Kill();
        mForceReward = -1;
        isGain = false;
        SetAllActive({top, againText, watchBtn, okBtn, rewardRoot, claimBtn}, false);
        for (const Ref<Object>& coin : coins) coin->SetActive(false);
        SetAllActive({rewardBox, closeBtn}, true);
        wheel->SetLocalEuler(Vec3(0));
        // A video spin skips CanSpin, so the running cooldown is neither consulted nor cleared.
        const bool ready = canSpin || CanSpin();
        stopBtn->SetActive(ready);
        if (!ready) return SetNextTimeImage();
        tweener = Tween::LocalRotateZ(wheel, 360, 3, TurnKind::Full).Loops(Tween::kForever);
    }

    void SetNextTimeImage() {
        SetAllActive({rewardRoot, claimBtn, watchBtn}, false);
        SetAllActive({againText, okBtn, closeBtn}, true);
    }

    void SetSpinOneMore() {
        SetAllActive({rewardRoot, claimBtn}, false);
        SetAllActive({watchBtn, rewardBox, closeBtn}, true);
    }

    /// A player's very first spin wins the top prize.
    int GetRandomElement() const {
        const int sum = std::accumulate(probabilities.begin(), probabilities.end(), 0);
        // With no time ever stored the draw is 0, which falls in slot 0 because both rows give it
        // a positive weight. Otherwise the draw must stay below the sum, or at() throws.
        int draw = Settings::Has(kSpinTimeKey) ? QZCommon::QZTool::Rand(0, sum) : 0;
        int slot = 0;
        while (draw >= probabilities.at(slot)) draw -= probabilities[slot++];
        return slot;
    }

    void StartRound() {
        // The idle turn would otherwise keep rotating the wheel against CoPlay.
        tweener.Kill();
        QZSoundHelper::Play("reward_spin");
        SetAllActive({stopBtn, closeBtn, claimBtn}, false);
        mForceReward = GetRandomElement();
        // Each slot spans 45 degrees, so slot 3 stops at 135.
        StartRoutine(CoPlay(360.f / MAX_COUNT * mForceReward));
    }

    /// Always forwards, by one to two turns.
    Routine CoPlay(float elementAngle) {
        const float start = wheel->Euler().z;
        // From 90 to a target of 45, fmod gives 315 and the total is 675; the wheel ends at 765,
        // which is 45 again. Adding 360 inside keeps the remainder from going negative.
        const float total = 360 + std::fmod(elementAngle - start + 360, 360.f);
        for (float elapsed = 0; !UpdateRotation(start, total, elapsed); elapsed += Time::Delta()) co_await NextFrame();
        isRewardAniStarted = true;
        co_await AnimationReward();
    }

    /// True once the wheel has come to rest.
    bool UpdateRotation(float start, float total, float elapsed) {
        constexpr float kSnapDegrees = 0.2f;
        const float t = Clamp01(elapsed / _TotalTime), s = _SpeedUpTime / _TotalTime;
        // The turn starts fast and slows down. With the default values half the time gives 1 -
        // 0.5^2.6, about 0.84 of the way.
        const float progress = s + (1 - s) * (1 - std::pow(1 - (t - s) / (1 - s), _Friction));
        // The last crawl is cut off once under 0.2 degrees remain, and the line below then sets
        // the exact final angle.
        const bool rests = std::abs(total * (1 - progress)) < kSnapDegrees;
        wheel->SetEuler({0, 0, start + total * (rests ? 1 : progress)});
        return rests;
    }

    Routine AnimationReward() {
        QZSoundHelper::Play("reward_get");
        itemIcon->SetSpriteName(Prize().sprite);
        itemIcon->object->SetLocalPosition(Vec3(0));
        claimText->object->SetLocalPosition({0, 0.12f, -1});
        itemCount->SetText(BubbleScore::Format(Prize().count));
        // A pop-in left from the previous round would fight the scale set next.
        Tween::KillOf(rewardAni);
        rewardAni->SetLocalScale({0, 0, 1});
        rewardRoot->SetActive(true);
        Tween::Scale(rewardAni, kOne, 0.3f).Easing(Ease::OutBack);
        co_await Seconds(0.8);
        claimBtn->SetActive(true);
        // Only the free spin starts the cooldown, and it does so when the prize appears, not when
        // it is claimed.
        if (!isSecondChance) SetSpinTime(kCooldownHours);
    }

    Routine CoClaim() {
        co_await Seconds(0.2);
        co_await CoClosePopup(false);
    }

    Routine CoClosePopup(bool isClose) {
        // Claiming and closing both come here; the first sets the flag and later calls leave at
        // once, so a prize is credited a single time.
        if (std::exchange(isGain, true)) co_return;
        // Written before the gain, so the header shows the old amount until CountCoinsUp raises
        // it.
        topItemText->SetText(BubbleScore::Format(Wallet::GetItemCount(Prize().item)));
        Wallet::Gain(Prize().item, Prize().count, "attend");
        Wallet::Save();
        StartRoutine(CoCoinAnimation());
        // Leaves time for the flight: ten coins need about 2.1 seconds, 0.1 before, 1 to launch
        // them and 1 for the last to land.
        co_await Seconds(2.5);
        isRewardAniStarted = false;
        if (isSecondChance) TELVOHelper::logEvent("RewardAds", {kPlace, "Hide"});
        // The test of isSecondChance comes first because OfferVideo reports an offer on each call,
        // and there is no second video.
        !isSecondChance&& OfferVideo(kPlace) ? SetSpinOneMore() : SetNextTimeImage();
        if (!isClose) co_return;
        co_await Seconds(0.5);
        Log::Info("插入广告");
        Close();
    }

    Routine CoCoinAnimation() {
        constexpr float kSwerve = 3;
        co_await Seconds(0.1);
        const bool isCoin = Prize().item == "coin";
        top->SetActive(true);
        rewardBox->SetActive(false);
        topItemIcon->SetSpriteName(isCoin ? "img_coin_s" : Prize().sprite);
        StartRoutine(PopupParts::CountCoinsUp(topItemText, Prize().item));
        co_await NextFrame();
        // Coins use the whole list and an item only its first entry, so the list must not be
        // empty.
        const std::vector flying(coins.begin(), isCoin ? coins.end() : coins.begin() + 1);
        // Copies the header's picture, which must therefore be set beforehand.
        for (const Ref<Object>& each : flying) each->Get<Sprite>()->image = topItemIcon->image;
        flying.at(0)->Parent()->SetPositionXY(itemIcon->object->Position());
        co_await PopupParts::FlyCoins(flying, topItemIcon->object, kSwerve);
    }

    SlotWeights probabilities{};
    Tween tweener;                   ///< the idle turn
    int mForceReward = -1;           ///< the slot chosen
    bool isRewardAniStarted = false; ///< the prize is on show
    bool isGain = false;             ///< and has been credited
    bool isSecondChance = false;     ///< this spin was for a video
};

/// Keeps an object switched on.
class AwakeLuckSpin : public Component {
public:
    Ref<Object> obj;

    void OnFrame() override {
        if (!obj->ActiveInHierarchy()) obj->SetActive(true);
    }
};

REGISTER_COMPONENT(LuckySpinPopupHandler, wheel, stopBtn, claimBtn, closeBtn, watchBtn, okBtn, watchBtnCollider,
                   rewardRoot, rewardAni, againText, rewardBox, top, itemIcon, topItemIcon, coins, claimText, itemCount,
                   topItemText, _SpeedUpTime, _Friction, _TotalTime, slots, OnClickStop, OnClickClaim, OnClickWatch,
                   OnClickClose);
REGISTER_COMPONENT(AwakeLuckSpin, obj);

} // namespace
} // namespace dawdle
