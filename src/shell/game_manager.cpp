/*
 * Starts the box and holds what its screens share: the switches, the played and unlocked games,
 * and the routes to ads. OnCreate works in a fixed order: an optional wipe of the save, the
 * publisher's objects, the sound and played games, then the menu. The player's choices live in
 * Settings under string keys, and hasPlayGames is a working copy filled from there at each
 * creation. Ad placements go through RunAd, which picks one action for the channel, while rewarded
 * videos go straight to the ad manager.
 */
#include "shell/game_manager.h"

#include "engine/audio/listener.h"
#include "engine/content/scenes.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "publisher/plat_utils.h"
#include "publisher/utils.h"
#include "shell/game_overlay.h"
#include "shell/main_menu.h"
#include "shell/project_start.h"
#include "shell/vibration.h"

namespace dawdle {
namespace {

constexpr std::string_view kSoundKey = "IsOpenSound";
constexpr std::string_view kVibrationKey = "IsOpenVibration";
constexpr std::string_view kPlayedKey = "hasPlayerGames";
constexpr int kFreeGames = 200;

// Just the exact text "off" means off; other stored text counts as on, so flipping it writes
// "off".
bool IsOn(std::string_view key) {
    return Settings::GetString(key) != "off";
}

void Flip(std::string_view key) {
    Settings::SetString(key, IsOn(key) ? "off" : "on");
}

std::string UnlockKey(std::string_view button) {
    return "UnlockGameMode_" + std::string(button);
}

// Calling an empty std::function throws, and callers pass {} for a channel that has nothing to
// show.
void RunIfSet(const MyGameManager::Action& action) {
    if (action) action();
}

} // namespace

// Listed once, for the editions and for scripts.
#define BUILD_SWITCHES                                                                                      \
    loadAssestMode, isNewUI, isHideNewUI_Logo, curLogoName, language, isTest_DirectEnterSmallGame_MoNiQi,   \
        isTest_DirectEnterSmallGame_YouYu, testDirEnterYouYuGameName, youYuGame_hardLevel, isClearGameData, \
        openKeyBoardPauseGame, isRemoveDorIriZidu, isRemoveSquidGame, OpenQuickClearance_youYuGame,         \
        isYouYuGameLongTime, isSetYouYuGameTime, isWuDi, isHideKuPaoMap, isTestCharacetrMode, debugTestRunPlatform
#define OVERRIDE_SWITCH(name) Edition::Override(#name, name);
// Ends in a comma so that the expansions can stand in a braced list, right before "openAd".
#define SWITCH_KEY(name) #name,

namespace {
// A switch added to BUILD_SWITCHES reaches both this list and ApplyEdition by itself. The last
// three belong to other classes and have to be kept the same by hand in both places.
const Edition::Keys kEditionKeys{DAWDLE_EACH(SWITCH_KEY, BUILD_SWITCHES) "openAd", "directShowLog", "isWechat"};
const Edition::Reader kReader{&MyGameManager::ApplyEdition};
} // namespace

void MyGameManager::ApplyEdition() {
    DAWDLE_EACH(OVERRIDE_SWITCH, BUILD_SWITCHES)
    Edition::Override("openAd", NqUtils::openAd);
    Edition::Override("directShowLog", NqUtils::directShowLog);
    Edition::Override("isWechat", PlatUtils::isWechat);
}

// Goes through ProjectStart and not through `instance`, so the result is null while there is no
// ProjectStart.
Ref<MyGameManager> MyGameManager::GetMyGameManager() {
    return ProjectStart::Instance ? ProjectStart::Instance->myGameManager : nullptr;
}

void MyGameManager::OnCreate() {
    if (!instance) instance = this;
    // The wipe has to come before InitGameData, which would otherwise load the old played games
    // and sound switch. It takes the unlocked games with it too.
    if (isClearGameData) {
        Settings::DeleteAll();
        Log::Info("清除游戏存档成功！");
    }
    StartPublisher();
    dorIriZiduObj->SetActive(!isRemoveDorIriZidu && Scenes::Exists(kShooterScene));
    InitGameData([this] { StartGame(); });
}

void MyGameManager::StartPublisher() {
    // Static, so that a manager created by a later scene load can still find the root kept by an
    // earlier one and fill its own nqUtilsObj from it.
    static Ref<Object> kept;
    for (const auto& root : RootObjects()) {
        // The kept root can turn up among the roots again; without the second test it would be
        // destroyed below as if it were a copy.
        if (root->name != "NqUtilsPar" || root == kept) continue;
        if (hasInitAdCompent) {
            // Coming back to the box loads the scene again, with a second copy.
            Destroy(root);
            continue;
        }
        kept = root;
        KeepAcrossScenes(root);
        root->Find("NqUtils")->SetActive(true);
        hasInitAdCompent = true;
    }
    if (kept) nqUtilsObj = kept->Find("NqUtils");
}

void MyGameManager::InitGameData(const Action& cb) {
    Listener::SetPaused(false);
    ApplySoundSwitch();
    hasPlayGames = Split(Settings::GetString(kPlayedKey), '+');
    // The stored text begins with a "+", so "+enterGame_baHe+enterGame_kuPao" splits into an empty
    // piece and two keys. Left in, the empty piece would count as a played game.
    std::erase(hasPlayGames, "");
    // Replaces whatever the component was set up with, so the member's default of 10 does not last
    // beyond this call.
    maxPlaySortLevel = kFreeGames;
    RunIfSet(cb);
}

void MyGameManager::StartGame() {
    if (isTest_DirectEnterSmallGame_MoNiQi) return;
    // The menu is chosen before gameRooot is switched on, so that the root does not come up with
    // the other one showing.
    if (!isNewUI) {
        newUI_MainUI_1->object->SetActive(false);
        gameRooot->Find("MyCanvas/ToyShelf")->SetActive(true);
    }
    gameRooot->SetActive(true);
}

// Works the stage out afresh and stores it, so sumGameStage itself is only as recent as the last
// call. With a limit of 200, 199 played games give AllUnlock and 200 give AllVedioLock.
SumGameStage MyGameManager::GetSumGameStage() {
    return sumGameStage = curPlaySortLevel() >= maxPlaySortLevel ? SumGameStage::AllVedioLock : SumGameStage::AllUnlock;
}

// Empty and repeated keys are dropped, which makes the length of the list the number of different
// games. The whole list is written back each time.
void MyGameManager::CheckCurGameOnBtn(const std::string& btnGameName) {
    if (btnGameName.empty() || std::ranges::count(hasPlayGames, btnGameName) > 0) return;
    hasPlayGames.push_back(btnGameName);
    Settings::SetString(kPlayedKey, "+" + Join(hasPlayGames, "+"));
}

bool MyGameManager::IsLocked(std::string_view btnGameName) {
    return GetSumGameStage() == SumGameStage::AllVedioLock && Settings::GetString(UnlockKey(btnGameName)) != "true";
}

void MyGameManager::UnlockThen(const std::string& btnGameName, Lifetime owner, Action enter) {
    if (!IsLocked(btnGameName)) return enter();
    // Holds copies of the key and of `enter`, since the video ends after this call has returned.
    // The unlock is saved before the game opens, so the next call enters without a video.
    const auto unlock = [key = UnlockKey(btnGameName), enter] {
        Settings::SetString(key, "true");
        enter();
    };
    ShowVideoAd(owner, unlock, "解锁游戏成功", "unlock game succeed");
}

bool MyGameManager::IsOpenSound() {
    return IsOn(kSoundKey);
}

bool MyGameManager::IsOpenVibration() {
    return IsOn(kVibrationKey);
}

// The flip must come first, because ApplySoundSwitch reads the stored value back.
void MyGameManager::ToggleSound() {
    Flip(kSoundKey);
    Listener::SetPaused(false);
    ApplySoundSwitch();
}

void MyGameManager::ToggleVibration() {
    Flip(kVibrationKey);
}

void MyGameManager::ApplySoundSwitch() {
    Listener::SetVolume(IsOpenSound() ? 1 : 0);
}

void MyGameManager::Vibrate(int milli) {
    if (IsOpenVibration()) Vibration::Vibrate(milli);
}

void MyGameManager::ShowVideoAd(Lifetime owner, Action showVideoSuccussCallBack, std::string SucceedMsg_CN,
                                std::string SucceedMsg_EN, Action onFail) {
    // Silenced through the volume alone. Both outcomes restore it from the player's switch instead
    // of a fixed 1, so someone who had the sound off stays muted.
    Listener::SetVolume(0);
    NqUtils::adManager->showReardVideoAd(RewardVideoCallBack{
        .onSuccess =
            [=] {
                ApplySoundSwitch();
                // The sound is back before the callback runs. Only the callback depends on the
                // owner; the message is shown either way.
                if (owner.Alive()) RunIfSet(showVideoSuccussCallBack);
                NqUtils::showMsg(IsChinese() ? SucceedMsg_CN : SucceedMsg_EN);
            },
        .onFail =
            [=](const std::string& message) {
                ApplySoundSwitch();
                NqUtils::showMsg(message);
                if (owner.Alive()) RunIfSet(onFail);
            },
    });
}

bool MyGameManager::VideosPlay() {
    return NqUtils::openAd;
}

// The real platform is asked first, and debugTestRunPlatform matters only in a debug run on
// neither Android nor WeChat. There, Android_Overseas runs the overseas action, and WeChat runs
// weChatAd whatever `home` says.
void MyGameManager::RunAd(const Action& androidHomeAd, const Action& androidOverseasAd, const Action& weChatAd) {
    if (!NqUtils::openAd) return;
    if (PlatUtils::isAndroid()) {
        RunIfSet(IsChinese() ? androidHomeAd : androidOverseasAd);
    } else if (PlatUtils::isWechat) {
        RunIfSet(weChatAd);
    } else if (PlatUtils::isDebug()) {
        const bool home = debugTestRunPlatform == DebugTestRunPlatform::Android_Home;
        RunFun_android_weChat(home ? androidHomeAd : androidOverseasAd, weChatAd);
    }
}

void MyGameManager::RunFun_android_weChat(const Action& androidFun, const Action& weChatFun) {
    using enum DebugTestRunPlatform;
    // Null outside a debug run, so a leftover test platform has no effect there. This method does
    // not look at openAd; RunAd does so before coming here.
    const auto pretended = PlatUtils::isDebug() ? debugTestRunPlatform : Null;
    if (PlatUtils::isAndroid() || pretended == Android_Home || pretended == Android_Overseas) {
        RunIfSet(androidFun);
    } else if (PlatUtils::isWeb() || pretended == WeChat) {
        RunIfSet(weChatFun);
    }
}

void MyGameManager::ShowAllGameIntersititialAd() {
    // The setting is read inside the action, so it is consulted only when ads are on and the
    // channel is a known one.
    const auto show = [] {
        const std::string wanted = NqUtils::getConfigStrValue("isShowAllGameIntersititial", "true");
        Log::Info("show_ad: {}", wanted);
        if (wanted == "true") NqUtils::adManager->showIntersititialAd(NqAdLocation::Home);
    };
    RunAd(show, show, show);
}

void MyGameManager::ShowAndroidBanner(int location) {
    const auto show = [location] { NqUtils::adManager->showBannerAd(location); };
    RunAd(show, show, {});
}

// Two separate RunAd calls, so the setting can stop the interstitial while the banner still shows.
void MyGameManager::ShowDorIriZiduGameUIAd() {
    ShowAndroidBanner(NqAdLocation::Game);
    const auto show = [] {
        if (NqUtils::getConfigStrValue("interstitial_game_ppl", "true") != "true") return;
        NqUtils::adManager->showIntersititialAd(NqAdLocation::Home);
    };
    RunAd(show, show, {});
}

void MyGameManager::ShowDorIriZiduOtherUIAd() {
    ShowAndroidBanner(NqAdLocation::Pause);
}

void MyGameManager::ShowDorIriZiduMainUIAd_NotContaionFirstIntersititial() {
    ShowAndroidBanner(NqAdLocation::Skin);
}

void MyGameManager::ShowDorIriZiduOtherUI_IsInGameUI_Ad() {
    ShowAndroidBanner(NqAdLocation::Game);
}

REGISTER_COMPONENT(MyGameManager, BUILD_SWITCHES, gameRooot, dorIriZiduObj, standTextFont, newUI_MainUI_1,
                   newUI_GameUI_1, SquicGame_JieSuanUI_1, squicGame_FuHuoUI_1, maxPlaySortLevel, hasPlayGames,
                   curPlaySortLevel, IsOpenSound, IsOpenVibration, IsChinese);

} // namespace dawdle
