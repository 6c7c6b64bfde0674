/*
 * Gives the popups their shared behaviour: entering with a banner and sound, closing with a
 * result, playing reward videos and paying with coins. A paying popup calls FollowWallet on entry
 * to keep its coin label current, and OnLeavePopup ends that subscription. Purchases go through
 * CanAfford and then Pay. PopupParts holds the stateless helpers for reward boxes, animations,
 * goal texts and flying coins, which work on the wallet, the settings and the labels passed in.
 */
#include "bubble/popups/popup_frame.h"

#include "bubble/board/bubble_sprites.h"
#include "bubble/data/bubble_score.h"
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/popups/reward_video_ad.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "engine/core/language.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/tween/tween.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/wallet/wallet.h"
#include "publisher/ad_types.h"
#include "shell/game_manager.h"
#include "ui/scene/scene.h"

namespace dawdle {

using namespace Quillora;

namespace {

// One id for all the arrows, so StopArrows can end them without knowing the objects.
constexpr const char* kArrowTween = "StartArrowAnimation";

void ReportOffer(const std::string& place, const char* what) {
    TELVOHelper::logEvent("RewardAds", {place, what});
}

} // namespace

void PopupFrame::OnLeavePopup() {
    QZSoundHelper::Play("popup_out");
}

void PopupFrame::Enter(Banner banner, std::string_view sound) {
    if (banner == Banner::Game) MyGameManager::ShowDorIriZiduOtherUI_IsInGameUI_Ad();
    if (banner == Banner::Other) MyGameManager::ShowDorIriZiduOtherUIAd();
    if (!sound.empty()) QZSoundHelper::Play(sound);
}

void PopupFrame::EnterResult(void (*report)(int, std::string_view)) {
    const auto reportLevel = [report] {
        // The level is looked up when the callback runs, not when the popup opens, and nothing is
        // reported if there is none by then.
        if (const LevelPtr level = Root::Data()->currentLevel) report(level->levelNumber + 1, "");
    };
    MyGameManager::ShowAndroidBanner(NqAdLocation::Over);
    MyGameManager::RunAd(reportLevel, reportLevel, reportLevel);
    Enter(Banner::None);
}

void PopupFrame::Click() {
    QZSoundHelper::Play("common_button");
}

void PopupFrame::ShowStore() {
    Scene::ShowPopup("StorePopup");
}

void PopupFrame::OpenReviewPage() {
    Platform::SetRecoverPoint("review");
    Device::OpenUrl("market://details?id=" + NativeInterface::GetBundleIdentifier());
}

// More than a query: each call reports "Show" or "Hide", so call it once per offer and only where
// the answer decides what is shown.
bool PopupFrame::OfferVideo(const std::string& place) {
    const bool possible = RewardVideoAd::IsPossibleToShowVideo();
    ReportOffer(place, possible ? "Show" : "Hide");
    return possible;
}

void PopupFrame::Close(std::any result) const {
    // A routine may finish after the player has already closed the popup; the check turns that
    // late or repeated call into a no-op.
    if (Scene::IsPopupOpen(object->name)) Scene::ClosePopup(object->name, std::move(result));
}

void PopupFrame::ClickAndClose(std::any result) const {
    Click();
    Close(std::move(result));
}

void PopupFrame::PlayVideo(const std::string& place, std::function<void(Video)> onEnd) {
    if (!Device::Info().reachable) {
        ReportOffer(place, "Fail");
        // Offline, onEnd runs before PlayVideo returns and the scene is not locked.
        return onEnd(Video::Offline);
    }
    Scene::Lock();
    ReportOffer(place, "Impression");
    RewardVideoAd::ShowVideo([self = Ref(this), place, onEnd = std::move(onEnd)](bool watched) {
        // The reference turns null if the popup is destroyed during the video; onEnd usually
        // captures the popup and must not run then.
        if (!self) return;
        Scene::Unlock();
        ReportOffer(place, watched ? "Receive" : "Cancel");
        onEnd(watched ? Video::Watched : Video::Cancelled);
    });
}

void PayingPopup::OnClickStore() {
    Click();
    ShowStore();
}

void PayingPopup::OnLeavePopup() {
    PopupFrame::OnLeavePopup();
    // The subscribed callback writes to this popup's label, so it must not outlive the visit. An
    // override of OnLeavePopup has to call this one.
    Wallet::itemChangedCallback.Unsubscribe(this);
}

void PayingPopup::FollowWallet() {
    // The callback fires only on changes, so the first amount is written here.
    SetText();
    Wallet::itemChangedCallback.Subscribe(this, [this](const InventoryItem&, int) { SetText(); });
}

// Has a side effect: on a shortfall it opens the store before returning false, so callers need
// only return.
bool PayingPopup::CanAfford() const {
    if (Wallet::GetItemCount("coin") >= itemPrice) return true;
    ShowStore();
    return false;
}

// Does not check the balance; call CanAfford first.
void PayingPopup::Pay() const {
    Wallet::Use("coin", itemPrice);
    Wallet::Save();
}

void PayingPopup::SetText() const {
    const int coins = Wallet::GetItemCount("coin");
    coinCount->SetText(BubbleScore::Format(coins));
    // Longer numbers get smaller type: 999 uses 5.6, 1000 to 9999 use 4.7 and 10000 uses 4.
    PopupParts::SetFontSize(*coinCount, coins > 9999 ? 4 : coins >= 1000 ? 4.7f : 5.6f);
}

int PopupParts::OpenedBoxes() {
    return Settings::GetInt(kOpenedBoxesKey);
}

int PopupParts::EarnedBoxes() {
    // Integer division counts full steps only: with a step of 20, 45 cleared levels earn 2 boxes.
    return LevelInfo::GetClearLevelCount() / Common::REPEAT_REWARD_LEVEL;
}

bool PopupParts::AnyBoxLeft() {
    return OpenedBoxes() < LevelInfo::Count() / Common::REPEAT_REWARD_LEVEL;
}

bool PopupParts::BoxReady() {
    return AnyBoxLeft() && OpenedBoxes() < EarnedBoxes();
}

int PopupParts::NextBoxLevel() {
    // Counts from the boxes earned, not opened: in the same example the next one comes at level
    // 60.
    return (EarnedBoxes() + 1) * Common::REPEAT_REWARD_LEVEL;
}

// The callback runs only when the reward popup closes. If no earned box is waiting,
// LevelClearBoxPopup is shown and the callback is dropped.
void PopupParts::OpenLevelClearBox(std::function<void()> opened) {
    if (OpenedBoxes() >= EarnedBoxes()) {
        Scene::ShowPopup("LevelClearBoxPopup");
        return;
    }
    Scene::ShowPopup("RewardPopup", {}, [opened = std::move(opened)](const std::any&) { opened(); });
}

Tween PopupParts::ShakeAndHop(Ref<Object> target) {
    constexpr float kBeat = 0.2f;
    constexpr float kTurns[]{5, -5, 5, -5, 0, -5, 0, -5, 0, -5, 0};
    constexpr struct {
        float at, height, seconds;
    } kHops[]{{0, 0.19f, kBeat}, {0.6f, 0.19f, kBeat}, {1, 0.09f, kBeat / 2}};

    // The eleven turns take 2.2 seconds in a row, and the hops are laid over them at fixed times.
    // Both end at angle 0 and the origin, so the loop restarts without a jump.
    const Tween loop = Tween::Sequence(target);
    for (const float turn : kTurns) loop.Append(Tween::LocalRotateZ(target, turn, kBeat));
    for (const auto& [at, height, seconds] : kHops) {
        loop.Insert(at, Tween::LocalMove(target, {0, height, 0}, seconds));
        loop.Insert(at + seconds, Tween::LocalMove(target, Vec3(0), seconds));
    }
    return loop.Loops(Tween::kForever);
}

void PopupParts::BobArrow(Ref<Object> arrowImg) {
    constexpr float kRestY = -2.5f;
    // Without the kill and the reset, a second call would bob from wherever the arrow happened to
    // be.
    Tween::KillOf(arrowImg);
    arrowImg->SetLocalPosition({0, kRestY, 0});
    Tween::LocalMoveY(arrowImg, kRestY + 1, 0.5f)
        .Easing(Ease::Linear)
        .Loops(Tween::kForever, LoopKind::Yoyo)
        .Id(kArrowTween);
}

void PopupParts::StopArrows() {
    Tween::KillById(kArrowTween);
}

void PopupParts::SetFontSize(Text& label, float size) {
    label.size = size * label.pixelsPerUnit / 10;
}

void PopupParts::ShowGoal(Text& label, const Data::Level& level, Vec3 sizes) {
    constexpr std::array kGoals{"拯救大黄鸭", "拯救小鸭子", "消除所有泡泡"};
    constexpr std::array kGoalsEn{"Free Mother Duck", "Rescue the ducklings", "Pop all the bubbles"};
    // A spinner takes precedence over ducklings, and bubbles are the fallback. The index also
    // picks the component of sizes, so x, y and z follow the same order.
    const int goal = level.isSpinner ? 0 : level.rubberDuckCount > 0 ? 1 : 2;
    label.SetText(InLanguage(kGoalsEn[goal], kGoals[goal]));
    SetFontSize(label, sizes[goal]);
}

void PopupParts::ShowChallengeAtStake(Sprite& icon, Text& count) {
    using enum Common::CHALLENGE_NAME;
    const int day = Director::Weekday();
    // These two challenges count levels, so one is at stake; for the others it is the running
    // total.
    const bool countsLevels = Common::CHALLENGE_NAME{day} == Star3 || Common::CHALLENGE_NAME{day} == FirstClear;
    icon.image = BubbleSprites::Get(Common::CHALLENGE_ICON_SPRITE[day]);
    count.SetText(fmt::format("+{}", countsLevels ? 1 : Director::totalChallengeCount));
}

int PopupParts::DrawReward(std::span<const int> chances, std::span<const int> rewards) {
    int roll = RandomInt(0, 100);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        // With chances 70, 20 and 10, a roll of 75 becomes 5 and then -15, which picks the second
        // reward. If the chances add up to less than the roll, the last reward is given, so
        // rewards must not be empty.
        roll -= chances[i];
        if (roll < 0) return rewards[i];
    }
    return rewards.back();
}

Routine PopupParts::FlyCoins(std::vector<Ref<Object>> coins, Ref<Object> headerIcon, float swerve) {
    for (const Ref<Object>& coin : coins) {
        Tween::KillOf(coin);
        coin->SetActive(true);
        coin->SetLocalPosition(Vec3(0));
        const Vec3 from = coin->Position(), to = headerIcon->Position();
        // Moving the midpoint left by the swerve bends the path into an arc; 0 leaves it straight.
        const Vec3 bend{(from.x + to.x) / 2 - swerve, (from.y + to.y) / 2, from.z};
        Tween::Path(coin, {from, bend, to}, 1, PathKind::Smooth);
        co_await Seconds(0.1);
        QZSoundHelper::Play("common_getcoin");
    }
    // The last coin set off 0.1 seconds earlier and flies for 1 second, so it has landed before
    // the coins are hidden.
    co_await Seconds(1);
    for (const Ref<Object>& coin : coins) coin->SetActive(false);
}

Routine PopupParts::CountCoinsUp(Ref<Text> label, std::string itemId) {
    // This is the new total, so callers must credit the wallet first. The wait below matches the 1
    // second that a coin needs to reach the header.
    const int coins = Wallet::GetItemCount(itemId);
    co_await Seconds(1);
    Director::textMeshEx->IncreaseNumberWithAnimation(label, coins, 0.5f);
}

} // namespace dawdle
