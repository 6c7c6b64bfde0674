#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text.h"
#include "shell/party_games.h"

namespace dawdle {

class newUI_gameUI;
class newUI_mainUI;

// The enumerations that are build switches name their values, in order, for an edition's error.
enum class LoadAssestMode { DirectByResource, LoadByAssestBundle };
constexpr std::array<std::string_view, 2> SwitchValues(LoadAssestMode) {
    return {"DirectByResource", "LoadByAssestBundle"};
}
/// Which of its two titles the Chinese interface shows.
enum class LogoName { TarnQuvel, MirsoVenda };
constexpr std::array<std::string_view, 2> SwitchValues(LogoName) {
    return {"TarnQuvel", "MirsoVenda"};
}
enum class Language { Chinese, English };
constexpr std::array<std::string_view, 2> SwitchValues(Language) {
    return {"Chinese", "English"};
}
enum class SumGameStage { AllUnlock, AllVedioLock };
enum class DebugTestRunPlatform { Android_Home, Android_Overseas, WeChat, pc, Null };
constexpr std::array<std::string_view, 5> SwitchValues(DebugTestRunPlatform) {
    return {"Android_Home", "Android_Overseas", "WeChat", "pc", "Null"};
}
enum class TestYouYuGame { 正常模式, 扔球, 木头人, 画饼, 玻璃桥, 酷跑, 拔河 };
constexpr std::array<std::string_view, 7> SwitchValues(TestYouYuGame) {
    return {"正常模式", "扔球", "木头人", "画饼", "玻璃桥", "酷跑", "拔河"};
}

/// What the whole box shares: build switches, the player's switches, the played games, and where ads go.
class MyGameManager : public Component {
public:
    using Action = std::function<void()>;
    static constexpr std::string_view kShooterButton = "enterGame_dorIriZidu";
    static constexpr std::string_view kShooterScene = "Loading";

    // Build switches. An edition overrides them by name.
    static inline LoadAssestMode loadAssestMode = LoadAssestMode::DirectByResource;
    static inline bool isNewUI = true; ///< off makes the toy shelf the only menu
    static inline bool isHideNewUI_Logo = false;
    static inline LogoName curLogoName = LogoName::MirsoVenda;
    static inline Language language = Language::Chinese;           ///< taken from the device, except in the editor
    static inline bool isTest_DirectEnterSmallGame_MoNiQi = false; ///< show no menu
    static inline bool isTest_DirectEnterSmallGame_YouYu = false;  ///< go straight into a party game
    static inline TestYouYuGame testDirEnterYouYuGameName = TestYouYuGame::酷跑;
    static inline int youYuGame_hardLevel = -1; ///< unless -1, the difficulty of every party game
    static inline bool isClearGameData = false;
    static inline bool openKeyBoardPauseGame = true;
    static inline bool isRemoveDorIriZidu = true;           ///< hide the bubble shooter
    static inline bool isRemoveSquidGame = false;           ///< leave the party games' bundle shut
    static inline bool OpenQuickClearance_youYuGame = true; ///< the space key wins a party game
    static inline bool isYouYuGameLongTime = false;         ///< their countdowns end nothing
    static inline bool isSetYouYuGameTime = false;          ///< their clocks are very long
    static inline bool isWuDi = false;                      ///< the player cannot be hit
    static inline bool isHideKuPaoMap = false;
    static inline bool isTestCharacetrMode = false; ///< for looking at the figures: no revive screen
    static inline DebugTestRunPlatform debugTestRunPlatform = DebugTestRunPlatform::Android_Home;

    static inline Ref<MyGameManager> instance;
    static inline bool hasInitAdCompent = false;

    Ref<Object> gameRooot;     ///< the menus, overlays and screens
    Ref<Object> nqUtilsObj;    ///< the publisher's services
    Ref<Object> dorIriZiduObj; ///< the bubble shooter's entry
    FontWeight standTextFont = FontWeight::Bold;
    Ref<newUI_mainUI> newUI_MainUI_1;
    Ref<newUI_gameUI> newUI_GameUI_1;
    Ref<PartyResultScreen> SquicGame_JieSuanUI_1;
    Ref<Component> squicGame_FuHuoUI_1; ///< the party games' revive screen
    int maxPlaySortLevel = 10;          ///< after this many different games, the others need a video
    std::vector<std::string> hasPlayGames;
    SumGameStage sumGameStage = SumGameStage::AllUnlock;

    /// Takes over whatever switches the edition overrides.
    static void ApplyEdition();
    static Ref<MyGameManager> GetMyGameManager();
    /// The scene that every way home loads.
    static std::string curMainSceneName() { return isNewUI ? "Main_NewUI" : "Main_OldUI"; }
    static bool IsChinese() { return language == Language::Chinese; }
    /// Whether a rewarded video plays at all: without ads, what one would pay for is paid at once, so nothing
    /// offering it shows a camera.
    static bool VideosPlay();
    static FontWeight GetStandTextFont() { return instance->standTextFont; }

    static bool IsOpenSound();
    static bool IsOpenVibration();
    static void ToggleSound();
    static void ToggleVibration();
    /// Only while the player's switch is on.
    static void Vibrate(int milli);

    // The table of games, by button key ("enterGame_paoMo").
    static std::string GetRealGameName(std::string_view btnGameName);
    static std::string GetTemplateName(std::string_view gameBtnName);
    static void SmallGameReport(std::string_view btnGameName);
    static bool isSquidGame(std::string_view templateName) { return PartyGameInfo::ByTemplate(templateName); }

    /// Plays a rewarded video with the sound off; with ads off it succeeds at once. The callbacks are skipped if
    /// `owner` has gone by the end.
    static void ShowVideoAd(Lifetime owner, Action showVideoSuccussCallBack, std::string SucceedMsg_CN,
                            std::string SucceedMsg_EN, Action onFail = {});
    /// Runs this channel's action, if it has one and ads are on.
    static void RunAd(const Action& androidHomeAd, const Action& androidOverseasAd, const Action& weChatAd);
    static void RunFun_android_weChat(const Action& androidFun, const Action& weChatFun);
    static void ShowAllGameIntersititialAd();
    /// A banner on both Android channels, and nothing on WeChat.
    static void ShowAndroidBanner(int location);
    // The bubble shooter's placements: a level's start, its popups, its map, and the popups over a level.
    static void ShowDorIriZiduGameUIAd();
    static void ShowDorIriZiduOtherUIAd();
    static void ShowDorIriZiduMainUIAd_NotContaionFirstIntersititial();
    static void ShowDorIriZiduOtherUI_IsInGameUI_Ad();

    int curPlaySortLevel() const { return static_cast<int>(hasPlayGames.size()); }
    SumGameStage GetSumGameStage();
    /// Notes that the game was played.
    void CheckCurGameOnBtn(const std::string& btnGameName);
    /// Whether the game needs a video before it opens.
    bool IsLocked(std::string_view btnGameName);
    /// Runs `enter` at once, or once a video has unlocked the game.
    void UnlockThen(const std::string& btnGameName, Lifetime owner, Action enter);
    void InitGameData(const Action& cb);
    void StartGame();

    void OnCreate() override;

private:
    static void ApplySoundSwitch();
    void StartPublisher();
};

} // namespace dawdle
