// The two popups at the start of a level.
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/openers.h"
#include "engine/core/language.h"

namespace dawdle {
namespace {

// The dialog gives the duckling goal a smaller font, 6.8 against 8. The ribbon below passes one
// size for every kind of goal.
constexpr Vec3 kGoalSizes{8, 6.8f, 8};

/// A level's start dialog on the map.
class ReadyPopupHandler : public PopupFrame {
public:
    std::vector<Ref<Object>> stars;
    Ref<Text> mission, levelNumber;
    Ref<Object> cantChallengeNoti; ///< says that a replay does not count for the challenge

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Other);
        const auto level = std::any_cast<LevelPtr>(param);
        // Play is ignored until OnDidEnterPopup sets this; the close button and Escape work from
        // the start.
        isClickable = false;
        // The stored number is one lower than the number shown: 0 reads "Level 1".
        levelNumber->SetText(InLanguage("Level {}", "关卡 {}", level->levelNumber + 1));
        PopupParts::ShowGoal(*mission, *level, kGoalSizes);
        // Lights the first starCount entries, so the order of the vector matters. With 2 stars,
        // entries 0 and 1 are on and entry 2 is off.
        for (int i = 0; const auto& star : stars) star->SetActive(i++ < level->record().starCount);
        cantChallengeNoti->SetActive(Director::IsDailyChallengeTime() && !Director::GetDailyChallengeReward() &&
                                     level->record().isClear);
    }
    void OnDidEnterPopup() override { isClickable = true; }
    void OnEscape() override { Close(ReadyResult{false}); }
    void OnClickPlay() {
        if (isClickable) ClickAndClose(ReadyResult{true});
    }
    void OnClickClose() { ClickAndClose(ReadyResult{false}); }
    // A tap beside the dialog hides the note and leaves the dialog open.
    void OnClickBG() { cantChallengeNoti->SetActive(false); }

private:
    bool isClickable = false;
};

/// Names the goal for a second once the board is ready.
class ReadyRibbonPopupHandler : public PopupFrame {
public:
    Ref<Text> mission, count;
    Ref<Sprite> icon;
    Ref<Object> spinner;

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Game, "play_ready");
        const auto [level, target] = std::any_cast<ReadyRibbonParam>(param);
        PopupParts::ShowGoal(*mission, *level, Vec3(8));
        // The spinner is tested first, so a spinner level that also has ducklings shows
        // icon_momduck.
        icon->SetSpriteName(level->isSpinner             ? "icon_momduck"
                            : level->rubberDuckCount > 0 ? "icon_duck"
                                                         : "icon_bubbles");
        spinner->SetActive(level->isSpinner);
        count->SetText(std::to_string(target));
        StartRoutine(CoClose());
    }
    // Left empty on purpose of the override: PopupFrame::OnLeavePopup does not run when the ribbon
    // goes.
    void OnLeavePopup() override {}

private:
    // Close does nothing on a popup that has already closed, so the ribbon may go before the
    // second is over.
    Routine CoClose() {
        co_await Seconds(1);
        Close();
    }
};

REGISTER_COMPONENT(ReadyPopupHandler, stars, mission, levelNumber, cantChallengeNoti, OnClickPlay, OnClickClose,
                   OnClickBG);
REGISTER_COMPONENT(ReadyRibbonPopupHandler, mission, count, icon, spinner);

const PopupSample ready("ReadyPopup", [] { return LevelInfo::ByNumber(1); });
const PopupSample ribbon("ReadyRibbonPopup", [] { return ReadyRibbonParam{LevelInfo::ByNumber(5), 3}; });

} // namespace
} // namespace dawdle
