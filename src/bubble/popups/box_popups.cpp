// The gift for every ten cleared levels, and the progress towards a star box.
#include "bubble/data/bubble_score.h"
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/level_info.h"
#include "engine/animation/animator.h"
#include "engine/core/language.h"
#include "engine/device/settings.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/wallet/wallet.h"
#include "ui/widgets/sprite_extensions.h"

namespace dawdle {
namespace {

using namespace Quillora;
using PopupParts::kOpenedBoxesKey;

/// Opens a level-clear box and pays its coins when they are claimed.
class RewardPopupHandler : public PopupFrame {
public:
    // Fixed pay for the first five boxes; the two arrays below serve the later ones through
    // DrawReward.
    static constexpr std::array levelClearBoxReward{10, 15, 20};
    static constexpr std::array levelClearBoxRandomRange{50, 30, 20};
    static constexpr std::array levelClearBoxRandomReward{10, 15, 20};

    Ref<Object> topCoinIcon, btnClaim;
    std::vector<Ref<Object>> coins;
    Ref<Animator> levelClearBox;
    Ref<Text> coinText, rewardCoinText;

    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Other, "");
        btnClaim->SetActive(false);
        for (const auto& coin : coins) coin->SetActive(false);
        isClaim = false;
        coinText->SetText(BubbleScore::Format(Wallet::GetItemCount("coin")));
        // The number of this box is one past the stored count. The count moves on only with a
        // claim, so leaving earlier does not use up the box.
        rewardCoin = RewardOfBox(Settings::CountPlus(kOpenedBoxesKey, 1));
        rewardCoinText->SetText(std::to_string(rewardCoin));
        StartRoutine(CoStarBoxAnimation());
    }
    void OnEscape() override {
        // Once a claim has begun, CoCoinAnimation closes the popup itself.
        if (!isClaim) Close();
    }
    void OnClickClaim() {
        // isClaim stays set until the next entry, so one showing pays once.
        if (isClaim) return;
        Click();
        StartRoutine(CoCoinAnimation(), "CoCoinAnimation");
    }

private:
    // Boxes 1 and 2 pay 10, boxes 3 and 4 pay 15, and box 5 pays 20; from box 6 on the pay is
    // drawn.
    static int RewardOfBox(int box) {
        if (box > 5) return PopupParts::DrawReward(levelClearBoxRandomRange, levelClearBoxRandomReward);
        return levelClearBoxReward[box <= 2 ? 0 : box <= 4 ? 1 : 2];
    }
    Routine CoStarBoxAnimation() {
        // The show animation first switches the panel off, which would reset the animator.
        co_await NextFrame();
        while (!levelClearBox->ActiveAndEnabled()) co_await NextFrame();
        levelClearBox->Play("play");
        QZSoundHelper::Play("clear_gift");
        co_await Seconds(1);
        // The button stays hidden until the opening has played for a second, so the coins can't be
        // claimed before that.
        btnClaim->SetActive(true);
    }
    Routine CoCoinAnimation() {
        isClaim = true;
        // Coins and box count are saved before the first wait, so a popup cut short during the
        // flight neither loses the coins nor pays for the same box again.
        Wallet::Gain("coin", rewardCoin, "clear");
        Wallet::Save();
        Settings::SetInt(kOpenedBoxesKey, Settings::CountPlus(kOpenedBoxesKey, 1));
        Settings::Save();
        co_await Seconds(0.1);
        // The wallet already holds the new sum; only the display has to catch up.
        StartRoutine(PopupParts::CountCoinsUp(coinText));
        co_await PopupParts::FlyCoins(coins, topCoinIcon);
        co_await Seconds(0.6);
        Close();
    }

    bool isClaim = false;
    // Chosen on entry and paid on the claim, so a drawn amount is the same as the one shown.
    int rewardCoin = 0;
};

/// Tells when the next level-clear box comes.
class LevelClearBoxPopupHandler : public PopupFrame {
public:
    Ref<Text> levelText;

    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Other);
        levelText->SetText(InLanguage("Level {}", "{}关", PopupParts::NextBoxLevel()));
        Log::Info("进入礼盒界面");
    }
    void OnEscape() override { Close(); }
    void OnClickClose() { ClickAndClose(); }
};

/// Shows the stars that have not been counted into a star box.
class StarBoxPopupHandler : public PopupFrame {
public:
    Ref<Kit2dProgress> starProgress;
    Ref<Text> starText;

    void OnEnterPopup(const std::any&) override {
        constexpr int kFull = Common::STAR_COLLECT_COUNT;
        Enter(Banner::None);
        const int stars = Root::Data()->StarCount() - Root::Data()->userdata.record().useStarCount;
        starText->SetText(fmt::format("{}/{}", BubbleScore::Format(stars), kFull));
        // The float factor comes first, so the division keeps its fraction: 5 stars towards a box
        // of 20 would fill 25 percent.
        starProgress->Percent = 100.f * (stars % kFull) / kFull;
    }
    void OnEscape() override { Close(); }
    void OnClickClose() { ClickAndClose(); }
};

REGISTER_COMPONENT(RewardPopupHandler, topCoinIcon, coins, levelClearBox, btnClaim, coinText, rewardCoinText,
                   OnClickClaim);
REGISTER_COMPONENT(LevelClearBoxPopupHandler, levelText, OnClickClose);
REGISTER_COMPONENT(StarBoxPopupHandler, starProgress, starText, OnClickClose);

} // namespace
} // namespace dawdle
