/*
 * Boots the game: OnStart resets the clock, applies the edition and picks the language, and the
 * load mode then decides whether the scene's own root is used or one from a bundle. On the bundle
 * path the web build may also wait for an ad placeholder, and whichever of the two waits ends last
 * runs FinishFromBundle. Both paths end in Activate. Loading_Main stands apart: its button loads
 * the main scene.
 */
#include "shell/project_start.h"

#include "engine/audio/listener.h"
#include "engine/content/scenes.h"
#include "engine/core/language.h"
#include "engine/device/edition.h"
#include "engine/ui/button.h"
#include "publisher/plat_utils.h"
#include "publisher/utils.h"
#include "shell/localization.h"
#include "shell/tool.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"shell.loadPageAdUnit"};

constexpr std::string_view kRootName = "game_scene_root";

void ChooseLanguage() {
    if (!PlatUtils::isDebug()) {
        const std::string& spoken = Device::Info().language;
        // An unknown language counts as English. In debug this step is passed over, so the
        // language set before stays.
        MyGameManager::language = spoken.empty() || spoken == "en" ? Language::English : Language::Chinese;
    }
    SetInterfaceLanguage(MyGameManager::IsChinese() ? ContentLanguage::Chinese : ContentLanguage::English);
}

Ref<Object> RootHolder() {
    return FindObject("/game_scene_root_par");
}

} // namespace

void ProjectStart::OnStart() {
    Instance = this;
    Time::SetScale(1); // the bubble shooter may have been left while it stood still
    MyGameManager::ApplyEdition();
    ChooseLanguage();
    const auto sample = FindObject("/PackageAssetsPar")->Find("PackageAssets/PackageAssetsCanvas/ArialText");
    systemArialFont = FontOf(*sample->Get<Text>());
    NqUtils::applyPlatformFont = ApplyPlatformFont;

    if (MyGameManager::loadAssestMode == LoadAssestMode::DirectByResource) {
        Activate(RootHolder()->Find(kRootName));
    } else if (MyGameManager::loadAssestMode == LoadAssestMode::LoadByAssestBundle) {
        StartFromBundles();
    }
}

void ProjectStart::StartFromBundles() {
    if (PlatUtils::isWeb()) projectLoadingUI->SetActive(true);
    const bool waitsForAd = PlatUtils::isWeb() && NqUtils::openAd;
    // Both flags are static and may hold values from an earlier start. They must be set before
    // either wait begins, because a callback can come at once: an empty ad id calls back inside
    // the call itself.
    hasHandleLoadAd = !waitsForAd;
    hasLoadFinishStartAssest = false;
    // The callbacks run after this method has returned, and the references still hold then because
    // the flags are static. If the bundle comes first, the ad flag is still false and nothing
    // happens; the ad's end then finishes the start. Without an ad its flag starts true, so the
    // bundle alone decides.
    const auto arrived = [this](bool& flag) {
        flag = true;
        if (hasHandleLoadAd && hasLoadFinishStartAssest) FinishFromBundle();
    };
    if (waitsForAd) {
        showLoadPageWechatInterstitialAd(Edition::Setting("shell.loadPageAdUnit"), [=] { arrived(hasHandleLoadAd); });
    }
    assestBundleManager->Init([=] { arrived(hasLoadFinishStartAssest); });
}

void ProjectStart::showLoadPageWechatInterstitialAd(std::string_view id,
                                                    std::function<void()> closeAdOrLoadFailAction) {
    if (!PlatUtils::isWeb()) return;
    if (id.empty()) return closeAdOrLoadFailAction();
    const auto ad = Instantiate(loadPageAd, projectLoadingUI);
    StartRoutine([=]() -> Routine {
        // The reference turns empty once the placeholder is destroyed, which is what counts as
        // closing.
        co_await WaitUntil([ad] { return !ad; });
        closeAdOrLoadFailAction();
    });
}

void ProjectStart::FinishFromBundle() {
    const auto& bundle = AssestBundleManager::game_scene_root;
    const auto original = bundle ? bundle->Template(kRootName) : nullptr;
    if (!original && PlatUtils::isWeb() && Edition::Setting("shell.contentServer").empty()) {
        return Log::Error(
            "No content server is set (shell.contentServer), so the start bundle cannot be fetched and "
            "the box cannot start");
    }
    // This check comes before the scene's root is destroyed, so a failed load leaves that root in
    // place.
    if (!original) return Log::Error("The start bundle is missing or damaged, so the box cannot start");

    DestroyNow(RootHolder()->Find(kRootName));
    // The copy stays inactive until its name and transform are set, so its components do not start
    // with the wrong ones.
    const auto root = InstantiateInactive(original, RootHolder());
    root->name = kRootName;
    MyTool::SetObjLocalTransToZero(root);
    Activate(root);
}

void ProjectStart::Activate(Ref<Object> root) {
    game_scene_root = root;
    // Taken before the root is switched on, so the field is already filled when the root's
    // components start.
    myGameManager = root->Find("Start")->Get<MyGameManager>();
    root->SetActive(true);
}

void ProjectStart::OnFrame() {
    // The pause key only switches between 0 and 1, so any other speed, such as 0.5, would be lost
    // by using it.
    const bool plainSpeed = Time::Scale() == 0 || Time::Scale() == 1;
    if (MyGameManager::openKeyBoardPauseGame && plainSpeed) MyTool::QuickPauseGameTest();
}

void Loading_Main::OnCreate() {
    Log::Info("Loading_Main");
    Listener::SetPaused(false);
}

void Loading_Main::OnStart() {
    btn->onClick.Subscribe(this, [] {
        Scenes::Load(MyGameManager::curMainSceneName());
        Listener::SetPaused(true);
    });
}

REGISTER_COMPONENT(ProjectStart, projectLoadingUI, assestBundleManager, loadPageAd);
REGISTER_COMPONENT(Loading_Main, btn);

} // namespace dawdle
