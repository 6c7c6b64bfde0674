/*
 * Shows the challenge of the current weekday with its progress, and lets the player start a level,
 * claim the coins or leave. Opening stores the caller's button options, then Init fills the texts
 * from the weekday tables and decides which buttons appear. Play asks LevelToPlay for the next
 * level and hands it to the level map. Claim runs a routine that credits the wallet, sets the
 * rewarded flag and plays the coin animation before closing. Progress and flags live in Settings,
 * so they outlast the popup.
 */
#include "bubble/data/bubble_score.h"
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/popups/daily_clock.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/level_scene.h"
#include "bubble/screens/openers.h"
#include "engine/core/language.h"
#include "engine/core/registry.h"
#include "engine/device/settings.h"
#include "platform/services/wallet/wallet.h"
#include "ui/widgets/sprite_extensions.h"

namespace dawdle {
namespace {

using namespace Quillora;

// Walks the packages in order and stops at the first that is locked or whose opening level is not
// cleared. The result is the index of the last one passed, or 0 if even the first fails the test.
int GetMaxClearPackage() {
    int pack = 0;
    for (const PackagePtr& package : Root::Data()->packages) {
        if (package->record().locked || !package->levels.at(0)->record().isClear) break;
        pack = package->index;
    }
    return pack;
}

// Finds the first uncleared level and steps back one. If levels 0 to 2 are cleared, the search
// stops at 3 and the result is 2; if all are cleared it is the last index. With none cleared, max
// keeps the result at 0 instead of -1.
int GetMaxClearLevel(int pack) {
    const auto& levels = Root::Data()->packages.at(pack)->levels;
    const auto open = std::ranges::find_if(levels, [](const LevelPtr& level) { return !level->record().isClear; });
    return std::max(0, static_cast<int>(open - levels.begin()) - 1);
}

/// The level after the furthest cleared one; null at the end of the map.
LevelPtr LevelToPlay() {
    const int pack = GetMaxClearPackage();
    // levelNumber counts from zero while ByNumber counts from one, so the following level needs
    // +2: levelNumber 4 is level 5, and ByNumber(6) is the next.
    return LevelInfo::ByNumber(Root::Data()->packages[pack]->levels.at(GetMaxClearLevel(pack))->levelNumber + 2);
}

/// Today's challenge, its progress and its reward. Showing it starts the day's counting.
class DailyChallengePopupHandler : public PopupFrame {
public:
    Ref<Text> title, missionDesc, rewardCoin, coinCount, progressText, timer;
    Ref<Sprite> missionImg, progressIcon;
    Ref<Kit2dProgress> progress;
    Ref<Object> top, topItemIcon, rewardIcon;
    Ref<Object> btnPlay, btnClaim, btnOK, btnClose;
    std::vector<Ref<Object>> coins;

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Other);
        // Must be set before Init, which reads these options to choose the buttons.
        buttons = std::any_cast<DailyChallengeParam>(param);
        Settings::SetInt(Director::kChallengeShownKey, 1);
        Settings::Save();
        Init();
    }

    void OnClickPlay() {
        Click();
        if (buttons.onlyClose) return Close(CHALLENGEPOPUP_RESULT::CLOSE);
        const auto map = LevelSceneHandler::Current();
        const LevelPtr level = LevelToPlay();
        // Without a level map or a next level the popup just stays open.
        if (!map || !level) return;
        map->OnClickLevel(LevelInfo::PackageOf(level->levelNumber + 1), level);
        Close(CHALLENGEPOPUP_RESULT::PLAY);
    }

    void OnClickClaim() {
        // Drops further taps while the claim runs. The flag is cleared again only by Init, at the
        // next opening.
        if (std::exchange(isAnimation, true)) return;
        Click();
        StartRoutine(CoClaim());
    }

    void OnClickOK() { OnClickClose(); }
    void OnClickClose() { ClickAndClose(CHALLENGEPOPUP_RESULT::CLOSE); }
    void OnEscape() override { Close(CHALLENGEPOPUP_RESULT::CLOSE); }

private:
    void Init() {
        const int day = Director::Weekday();
        top->SetActive(false);
        title->SetText(InLanguage(Common::CHALENGE_TITLE[day], Common::CHALLENGE_TITLE_ZH[day]));
        missionImg->SetSpriteName(Common::CHALLENGE_SPRITE[day]);
        missionDesc->SetText(InLanguage(Common::CHALLENGE_DESC[day], Common::CHALLENGE_DESC_ZH[day]));
        rewardCoin->SetText(fmt::format("+{}", Common::CHALLENGE_REWARD[day]));
        coinCount->SetText(BubbleScore::Format(Wallet::GetItemCount("coin")));
        progressIcon->SetSpriteName(Common::CHALLENGE_PROGRESS_ICON_SPRITE[day]);

        const int target = Common::CHALLENGE_TARGET[day];
        // Progress may run past the target; capping it makes 7 of 5 read as 5/5 and lets the
        // equality test below detect completion.
        const int reach = std::min(Settings::GetInt(Director::kChallengeReachKey), target);
        const bool claim = reach == target && !Director::GetDailyChallengeReward();
        // Claim needs the target reached and play needs it missed, so they cannot both be true;
        // the OK button covers the remaining cases. With onlyClose the play button merely closes,
        // so no next level has to exist.
        const bool play = reach < target && !buttons.ok && (buttons.onlyClose || LevelToPlay());
        progressText->SetText(fmt::format("{}/{}", reach, target));
        // The float factor comes first to avoid integer division: 3 of 5 gives 60, not 0. The
        // target must not be zero.
        progress->Percent = 100.f * reach / target;
        btnClaim->SetActive(claim);
        btnPlay->SetActive(play);
        btnOK->SetActive(!claim && !play);
        btnClose->SetActive(!claim);

        isAnimation = false;
        StartRoutine(DailyClock::CoCountDownToMidnight(timer));
        for (const Ref<Object>& coin : coins) coin->SetActive(false);
    }

    Routine CoClaim() {
        co_await Seconds(0.2);
        // Checked again right before paying, so a reward already marked as given is not credited
        // twice. The animation plays either way.
        if (!Director::GetDailyChallengeReward()) {
            Wallet::Gain("coin", Common::CHALLENGE_REWARD[Director::Weekday()], "attend");
            Wallet::Save();
            Settings::SetInt(Director::kChallengeRewardKey, 1);
            Settings::Save();
        }
        co_await Seconds(0.1);
        top->SetActive(true);
        StartRoutine(PopupParts::CountCoinsUp(coinCount));
        co_await NextFrame();
        // FlyCoins starts each coin at its parent's origin, so moving the parent onto the reward
        // icon sets where they take off.
        coins.at(0)->Parent()->SetPositionXY(rewardIcon->Position());
        co_await PopupParts::FlyCoins(coins, topItemIcon);
        co_await Seconds(1);
        Close(CHALLENGEPOPUP_RESULT::CLAIM);
    }

    DailyChallengeParam buttons;
    bool isAnimation = false; ///< the claim is under way
};

const PopupSample sample("DailyChallengePopup", [] { return DailyChallengeParam{}; });

REGISTER_COMPONENT(DailyChallengePopupHandler, title, missionDesc, rewardCoin, coinCount, progressText, timer,
                   missionImg, progressIcon, progress, top, topItemIcon, rewardIcon, btnPlay, btnClaim, btnOK, btnClose,
                   coins, OnClickPlay, OnClickClaim, OnClickOK, OnClickClose);

} // namespace
} // namespace dawdle
