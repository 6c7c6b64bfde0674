#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>

#include "bubble/data/level_data.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "engine/tween/tween.h"
#include "ui/scene/handlers.h"

namespace dawdle {

/// What the shooter's popups share: their banner, their sounds and the way they close.
class PopupFrame : public Component, public IPopupWnd {
public:
    void DoDataExchange() override {}
    void OnLeavePopup() override;

protected:
    enum class Banner { None, Game, Other };
    enum class Video { Watched, Cancelled, Offline };

    /// An empty `sound` is none.
    static void Enter(Banner banner, std::string_view sound = "popup_in");
    /// The entry of the two popups that end a level; `report` gets the current level's number.
    static void EnterResult(void (*report)(int, std::string_view));
    static void Click();
    static void ShowStore();
    /// This app's page in the device's app store.
    static void OpenReviewPage();
    /// Whether a video can be offered, which is reported.
    static bool OfferVideo(const std::string& place);

    /// Does nothing once this popup has closed.
    void Close(std::any result = {}) const;
    void ClickAndClose(std::any result = {}) const;
    /// Keeps the screen locked until the video has ended.
    void PlayVideo(const std::string& place, std::function<void(Video)> onEnd);
};

/// A popup that sells something, under a count of coins that follows the wallet.
class PayingPopup : public PopupFrame {
public:
    Ref<Text> coinCount;
    int itemPrice = 150;

    void OnClickStore();
    void OnLeavePopup() override;

protected:
    void FollowWallet();
    /// Opens the store when the coins are too few.
    bool CanAfford() const;
    void Pay() const;

private:
    void SetText() const;
};

namespace PopupParts {

/// The settings key of how many level-clear boxes have been opened.
inline constexpr std::string_view kOpenedBoxesKey = "LevelClearBox";

/// How many level-clear boxes have been opened, and how many the cleared levels have earned.
int OpenedBoxes();
int EarnedBoxes();
/// Whether any box is still to be earned, and whether one is earned and waiting to be opened.
bool AnyBoxLeft();
bool BoxReady();
/// The count of cleared levels at which the next box is earned.
int NextBoxLevel();
/// Opens the reward of a box that is earned and still shut, and runs `opened` once it is taken; with no such box,
/// the page that says when the next one comes.
void OpenLevelClearBox(std::function<void()> opened);
/// Shakes the picture of a box or an icon and makes it hop twice, over and over, until the tween is killed.
Tween ShakeAndHop(Ref<Object> target);

/// Bobs the picture of a pointing arrow until `StopArrows`.
void BobArrow(Ref<Object> arrowImg);
void StopArrows();
/// A font size is in tenths of a unit.
void SetFontSize(Text& label, float size);
/// Says what wins the level, in the size for a spinner, for ducklings or for plain bubbles.
void ShowGoal(Text& label, const Data::Level& level, Vec3 sizes);
/// What today's challenge would lose with this run.
void ShowChallengeAtStake(Sprite& icon, Text& count);
/// One of `rewards`, by chances in percent.
int DrawReward(std::span<const int> chances, std::span<const int> rewards);
/// Sends the coins to the header one by one, and hides them when all have arrived.
Routine FlyCoins(std::vector<Ref<Object>> coins, Ref<Object> headerIcon, float swerve = 2);
/// Counts the label up to the wallet's coins as the first one arrives.
Routine CountCoinsUp(Ref<Text> label, std::string itemId = "coin");

} // namespace PopupParts
} // namespace dawdle
