// The popups of a level that is lost or given up.
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/openers.h"
#include "engine/core/language.h"
#include "publisher/analytics.h"

namespace dawdle {
namespace {

/// The result of a lost level.
class FailPopupHandler : public PopupFrame {
public:
    using enum FAILPOPUP_RESULT;

    Ref<Text> title, mission;
    Ref<Object> btnRetry;
    Ref<Object> btnRetry2; ///< with a rocket, after a video

    void OnEnterPopup(const std::any& param) override {
        EnterResult(NqGameAnalytics::GameFail);
        const auto level = std::any_cast<LevelPtr>(param);
        const int number = level->levelNumber + 1;
        title->SetText(InLanguage("Level {}", "第 {} 关", number));
        PopupParts::ShowGoal(*mission, *level, {7.4f, 6.8f, 8});
        const bool offersRocket = number >= Director::unlockRocketItem && OfferVideo(object->name);
        btnRetry->SetActive(!offersRocket);
        btnRetry2->SetActive(offersRocket);
    }
    void OnEscape() override { Close(STOP); }
    void OnClickRetry() { ClickAndClose(RETRY); }
    void OnClickRetry2() {
        Click();
        PlayVideo(object->name, [this](Video end) { Close(end == Video::Watched ? ADDROCKET : RETRY); });
    }
    void OnClickClose() { ClickAndClose(STOP); }
};

/// Asks before a level is given up at the cost of progress in the daily challenge.
class QuitLevelPopupHandler : public PopupFrame {
public:
    using enum QUIT_RESULT;

    Ref<Sprite> challengeIcon;
    Ref<Text> challengeCount;

    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Game);
        PopupParts::ShowChallengeAtStake(*challengeIcon, *challengeCount);
    }
    void OnEscape() override { Close(STAY); }
    void OnClickQuit() { ClickAndClose(QUIT); }
    void OnClickPlay() { ClickAndClose(STAY); }
    void OnClickClose() { ClickAndClose(STAY); }
};

REGISTER_COMPONENT(FailPopupHandler, title, mission, btnRetry, btnRetry2, OnClickRetry, OnClickRetry2, OnClickClose);
REGISTER_COMPONENT(QuitLevelPopupHandler, challengeIcon, challengeCount, OnClickQuit, OnClickPlay, OnClickClose);

const PopupSample fail("FailPopup", [] { return LevelInfo::ByNumber(6); }, 6);

} // namespace
} // namespace dawdle
