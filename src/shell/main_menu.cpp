/*
 * Runs the main menu's screen: its delayed layout, title, ads, first-visit hint and settings tray.
 * OnEnable puts the tray into a known closed state, and FinishStart follows shortly after OnStart
 * to lay out the grid and lift the loading screen. The tray's state is the panel's vertical scale,
 * 0 for closed and 1 for open, which Btn_Set, OnFrame and OnEnable all rely on. OnDisable kills
 * the running tweens, which is why OnEnable has to reset what they would have finished.
 */
#include "shell/main_menu.h"

#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "publisher/plat_utils.h"
#include "publisher/utils.h"
#include "shell/audios.h"
#include "shell/launch.h"
#include "shell/localization.h"
#include "shell/menu_grid.h"
#include "shell/project_start.h"
#include "shell/small_components.h"

namespace dawdle {
namespace {

constexpr std::string_view kFirstPlayKey = "isFirstPlay";
constexpr float kStartDelay = 0.01f;
// Stands in when the publisher's value cannot be parsed, and equals the default that FinishStart
// asks for.
constexpr float kBannerHeight = 120;
constexpr float kGearTurn = -100, kGearSeconds = 1, kPanelSeconds = 0.3f;
constexpr int kSwitchBuzzMilliseconds = 20;
// Shared by PlaceAds and OnDisable, so that the ads shown on this path are the same ones that get
// hidden.
constexpr std::array kTemplateAdLocations{NqAdLocation::Home, NqAdLocation::Level};

} // namespace

void newUI_mainUI::OnEnable() {
    mainAudio->Play();
    // Hiding the menu may have killed the spin before its completion cleared this flag; left true,
    // the gear would not spin again.
    setImgIsTuring = false;
    // A killed tween can leave the panel partly open, and Btn_Set ignores any scale other than 0
    // or 1, so the tray would be stuck without this reset.
    setImgs->SetLocalScale({1, 0, 1});
    ReflashUI();
    ShowSwitches(false);
    PlaceAds();
}

void newUI_mainUI::OnStart() {
    // Not among `allTweens`: the menu must be laid out even if a game hides it first.
    MyTool::DelayToDo([this] { FinishStart(); }, kStartDelay, this);
}

void newUI_mainUI::FinishStart() {
    grid->LayOut();
    NqUtils::registerServerInitEvent(this, [this] {
        const auto height = ParseNumber(NqUtils::getConfigStrValue("mainUI_banner_height", "120"));
        if (!height) Log::Warning("The publisher's value mainUI_banner_height cannot be read");
        // The room spans the screen's width; only its height is configurable.
        adBaner->SetSize(Vec2(Screen::Width(), height.value_or(kBannerHeight)));
    });
    ShowByLanguage({jingQinQiDai_CN}, {jingQinQiDai_EN});
    ShowTitle();
    tipAniObj->SetActive(Settings::GetString(kFirstPlayKey, "true") == "true");
    // Must come before the test launch, which may turn the loading screen on again while a bundle
    // loads.
    ProjectStart::Instance->projectLoadingUI->SetActive(false);
    // The exchange clears the flag, so the direct launch happens at most once for this menu. With
    // the test switch off, the flag is not touched.
    if (MyGameManager::isTest_DirectEnterSmallGame_YouYu && std::exchange(isFirstTestFastEnterSquicGame, false)) {
        LaunchTestGame();
    }
}

// English has a single title whatever the logo name; in Chinese the logo name decides, and
// isHideNewUI_Logo hides all three.
void newUI_mainUI::ShowTitle() {
    const bool shown = !MyGameManager::isHideNewUI_Logo;
    const bool chinese = MyGameManager::IsChinese();
    title_TarnQuvel_EN->SetActive(shown && !chinese);
    title_TarnQuvel_CN->SetActive(shown && chinese && MyGameManager::curLogoName == LogoName::TarnQuvel);
    title_MirsoVenda_CN->SetActive(shown && chinese && MyGameManager::curLogoName == LogoName::MirsoVenda);
}

void newUI_mainUI::OnFrame() {
    // The back key closes the open tray first, as it closes a popup.
    if (setImgs->LocalScale().y == 1 && BackKeyButton::TakePress(setImgs)) Btn_Set();
    const bool touched = Input::PointerPressed() || Input::Wheel().y != 0;
    if (!touched || !tipAniObj->ActiveSelf()) return;
    // Stored at the first press or wheel movement, so that FinishStart leaves the hint off on
    // later visits.
    Settings::SetString(kFirstPlayKey, "false");
    tipAniObj->SetActive(false);
}

void newUI_mainUI::PlaceAds() {
    const auto home = [this] { MenuAds{.menu = object}.PlaceAtHome(); };
    const auto overseas = [this] { MenuAds{.menu = object}.PlaceOverseas(); };
    MyGameManager::RunAd(home, overseas, [this] {
        NqUtils::registerServerInitEvent(this, [] {
            NqUtils::adManager->showBannerAd(NqAdLocation::Home);
            for (const int location : kTemplateAdLocations) NqUtils::adManager->showCustomAd({.location = location});
        });
    });
}

void newUI_mainUI::OnDisable() {
    MyGameManager::RunAd({}, {}, [] {
        for (const int location : kTemplateAdLocations) NqUtils::adManager->hideCustomAd(location);
    });
    if (PlatUtils::isWeb()) {
        mainAudio->Stop();
    } else {
        mainAudio->Pause();
    }
    allTweens.KillAll();
}

void newUI_mainUI::Btn_Set() {
    MyAudios::Instance()->PlayBtnSound();
    // The flag guards only the spin, not the tray. The spin takes 1 second and the panel 0.3, so a
    // second tap after half a second closes the tray while the gear finishes its first turn.
    if (!std::exchange(setImgIsTuring, true)) {
        Tween::Spin(setImg, kForward, kGearTurn, kGearSeconds).OnComplete(allTweens, [this] {
            setImgIsTuring = false;
        });
    }
    const float openness = setImgs->LocalScale().y;
    // The panel is still moving, and a second tween would fight the first over the same scale.
    if (openness != 0 && openness != 1) return;
    const bool opening = openness == 0;
    Tween::ScaleY(setImgs, opening ? 1 : 0, kPanelSeconds)
        .Easing(opening ? Ease::InQuad : Ease::OutQuad)
        .OnComplete(allTweens, [this, opening] { ShowSwitches(opening); });
}

// Called when the panel's tween completes, so the buttons appear only on a fully open tray and
// stay until it has fully closed.
void newUI_mainUI::ShowSwitches(bool shown) {
    btnSound->SetActive(shown);
    btnZhenDong->SetActive(shown);
}

void newUI_mainUI::Btn_Sound() {
    MyAudios::Instance()->PlayBtnSound();
    MyGameManager::ToggleSound();
    ReflashUI();
}

void newUI_mainUI::Btn_Vibrazione() {
    MyAudios::Instance()->PlayBtnSound();
    MyGameManager::ToggleVibration();
    ReflashUI();
    // Comes after the toggle, so the buzz is requested under the new setting.
    MyGameManager::Vibrate(kSwitchBuzzMilliseconds);
}

void newUI_mainUI::ReflashUI() {
    // These two children are the "off" marks, hence the negation.
    setImgs->Find("soundClose")->SetActive(!MyGameManager::IsOpenSound());
    setImgs->Find("virtureClose")->SetActive(!MyGameManager::IsOpenVibration());
}

REGISTER_COMPONENT(newUI_mainUI, game, gameUIObj, grid, setImgs, setImg, btnSound, btnZhenDong, jingQinQiDai_CN,
                   jingQinQiDai_EN, title_TarnQuvel_CN, title_TarnQuvel_EN, title_MirsoVenda_CN, tipAniObj, adBaner,
                   mainAudio, lastGameTemplateName, curSquicGameName, curSquicGameDiff, EnterGame, ContinueYouYuGame,
                   onSmallGameWinCB, onSmallGameLoseCB, ToGameFailCB, Btn_Set, Btn_Sound, Btn_Vibrazione);

} // namespace dawdle
