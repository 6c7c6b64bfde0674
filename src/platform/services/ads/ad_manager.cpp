/*
 * Builds ad units from the configuration's order list, loads them, and decides whether a
 * full-screen ad may appear. Videos start loading at creation, while banners and interstitials
 * wait for `Run`. A refused show answers on the next frame; an accepted one locks the screens and
 * ends in the callback from `BeginFullScreen`. That callback records the closing time, which holds
 * back the next interstitial even when the ad was a video.
 */
#include "platform/services/ads/ad_manager.h"

#include "engine/core/registry.h"
#include "engine/core/strings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"
#include "platform/services/platform_context.h"
#include "platform/services/profile.h"
#include "platform/services/stored_text.h"
#include "ui/scene/scene.h"

namespace dawdle {

using namespace Quillora;

void AdManager::OnCreate() {
    Context::AdManager = this;
    Config = Promotion::Configuration::GetConfig();
    // The units are made from the configuration, so without one their pointers stay null.
    if (!Debugger::Assert(Config, "AdManager.Awake configuration is null")) return;
    CreateAdsInstance();
    if (useVideo) RunVideoAds();
}

void AdManager::CreateAdsInstance() {
    if (!Config->order) return;
    for (const Promotion::Order& order : *Config->order) {
        // An empty key, or "none" in upper or lower case, switches an entry off: neither its unit
        // nor its `use` flag is set.
        if (order.primaryKey.empty() || ToLower(order.primaryKey) == "none") continue;
        if (order.adType == AdType::INTERSTITIAL) {
            useInterstitial = true;
            // A later order of the same kind replaces the unit of an earlier one, since there is
            // one pointer for each kind.
            InterstitialInst = Promotion::Interstitial::Create(order.adNetwork, order.primaryKey, order.placementID);
        } else if (order.adType == AdType::VIDEO) {
            useVideo = true;
            VideoInst = Promotion::Video::Create(order.adNetwork, order.primaryKey, order.placementID);
        } else if (order.adType == AdType::BANNER) {
            useBanner = true;
            BannerInst = Promotion::Banner::Create(order.adNetwork, order.primaryKey, true);
        }
    }
}

void AdManager::Run(int newMode) {
    Debugger::Log("AdManager.Run");
    // This returns before `running` is set, so interstitials stay refused for such a user. Videos
    // do not ask for `running`.
    if (Profile::IsBigMouth()) return Debugger::Log("AdManager.Run - Stop because user is BigMouth.");
    if (running) return Debugger::Log("AdManager.Run Already Running!!");
    running = true;
    Debugger::Assert(Config, "AdManager.Run configuration is null");
    mode = newMode;
    Debugger::Log(fmt::format("AdManager.Run - Mode : {} Ads Type", mode));
    // Each hex digit of the mode is a switch: 0x110 turns videos and interstitials on and banners
    // off. The full mode leaves the flags as the order list set them.
    if (mode != kConfiguredMode) {
        useVideo = mode & kVideoMode;
        useInterstitial = mode & kInterstitialMode;
        useBanner = mode & kBannerMode;
    }
    using StoredText::Flag;
    Debugger::Log(fmt::format("AdManager.Run use Video : {}, Interstiial : {}, Banner : {}", Flag(useVideo),
                              Flag(useInterstitial), Flag(useBanner)));
    // The video unit may have been loading since `OnCreate`, so a mode without videos has to end
    // it here.
    if (!useVideo && VideoInst) VideoInst->Destroy();
    if (useBanner && BannerInst) RunBannerAds();
    if (useInterstitial && InterstitialInst) RunInterstitialAds();
}

void AdManager::RunVideoAds() {
    Debugger::Log("AdManager.RunVideoAds");
    if (VideoInst->IsLoadable()) VideoInst->Load();
}

void AdManager::RunBannerAds() {
    Debugger::Log("AdManager.RunBannerAds");
    BannerInst->Initialize();
    if (!BannerInst->IsLoadable()) return;
    // Loading answers through the callback, so the banner is shown only after a success.
    BannerInst->Load([banner = Ref(BannerInst.get())](bool loaded) {
        if (loaded) banner->Show();
    });
}

void AdManager::RunInterstitialAds() {
    Debugger::Log("AdManager.RunInterstitialAds");
    if (InterstitialInst->IsLoadable()) InterstitialInst->Load();
}

void AdManager::Stop() {
    Debugger::Log("AdManager.Stop");
    if (!running) return Debugger::LogWarning("AdManager.Stop AdManager is not running..");
    // The video unit is left alone, because showing videos does not depend on `running`.
    if (useBanner && BannerInst) BannerInst->Destroy();
    if (useInterstitial && InterstitialInst) InterstitialInst->Destroy();
    running = false;
}

void AdManager::ShowBanner() {
    BannerInst ? BannerInst->Show() : Debugger::Log("AdManager.ShowBanner : Banner Instance is null");
}

void AdManager::HideBanner() {
    BannerInst ? BannerInst->Hide() : Debugger::Log("AdManager.HideBanner : Banner Instance is null");
}

void AdManager::BannerReload() {
    if (BannerInst) BannerInst->Reload();
}

void AdManager::SkipInterstitial(float seconds) {
    Debugger::Log(fmt::format("AdManager.SkipInterstitialForSeconds : {}", seconds));
    // Called at 100 with 30 seconds, this refuses interstitials until the real time reaches 130.
    timeOfEndSkip = Time::RealNow() + seconds;
}

bool AdManager::IsPossibleToShowVideo() const {
    if (!Debugger::Assert(Config, "AdManager.IsPossibleToShowVideo configuration is null")) return false;
    if (!VideoInst) Debugger::Log("AdManager.IsPossibleToShowVideo video instance is null");
    return VideoInst && VideoInst->IsLoaded();
}

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
    if (!running) {
        Debugger::LogWarning("AdManager.IsPossibleToShowInterstitial Running is false");
        return false;
    }
    // The flag is read and cleared in one step, so even a caller that only asks uses up the skip.
    // The check of `running` comes first, so a question asked while stopped leaves the skip in
    // place.
    if (std::exchange(skipInterstitial, false)) {
        Debugger::Log("Flag skipInterstitial is true.");
        return false;
    }
    if (!InterstitialInst) {
        Debugger::Log("AdManager.IsPossibleToShowInterstitial interstitial instance is null");
        return false;
    }
    // The order matters: `IsTimeToShow` reads through `Config`, so the null check must come before
    // it.
    return Debugger::Assert(Config, "AdManager.IsPossibleToShowInterstitial configuration is null") &&
           IsTimeToShow(zone, isEnter) && InterstitialInst->IsLoaded();
}

bool AdManager::IsTimeToShow(const std::string& zone, bool isEnter) const {
    const float now = Time::RealNow();
    const Promotion::InterstitialZone* place = Config->GetZoneByCondition(zone, isEnter);
    // A place for which the configuration has no zone never gets an interstitial.
    if (timeOfEndSkip > now || !place) return false;
    const auto interval = static_cast<float>(place->Interval);
    // The wait must be exceeded, not just reached: with a closing at 100 and an interval of 60,
    // the answer at 160 is still no. The starting value of -1000 keeps shorter intervals from
    // delaying the first ad.
    if (now - lastDisplayTime > interval) return true;
    Debugger::Log(fmt::format("AdManager.IsIntervalPassed fail. {} Wait for more {} seconds", zone,
                              lastDisplayTime + interval - now));
    return false;
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) {
    if (!IsPossibleToShowInterstitial(zone, isEnter)) return CallbackNextFrame(std::move(onClose));
    OnPrevShow(AdType::INTERSTITIAL);
    VideoAdShown = false;
    const auto onShown = [self = Ref(this)] {
        self->OnShown(AdType::INTERSTITIAL);
        // This is set when the unit reports that the ad is shown, not when it is requested.
        self->InterstitialAdShown = true;
    };
    // `BeginFullScreen` is evaluated as an argument, so the screens are locked before the unit's
    // `Show` starts.
    InterstitialInst->Show(zone, onShown, BeginFullScreen(AdType::INTERSTITIAL, std::move(onClose)));
}

void AdManager::ShowVideo(const std::string& zone, CloseCallback onClose, int /*level*/) {
    if (!IsPossibleToShowVideo()) return CallbackNextFrame(std::move(onClose));
    OnPrevShow(AdType::VIDEO);
    VideoInst->Show(zone, BeginFullScreen(AdType::VIDEO, std::move(onClose)));
}

AdManager::CloseCallback AdManager::BeginFullScreen(AdType type, CloseCallback onClose) {
    if (Scene::CurrentScene()) Scene::Lock(Context::QZPlatform->appDisplayName);
    return [self = Ref(this), type, onClose = std::move(onClose)](bool result) {
        Scene::Unlock();
        // The screens are unlocked first, so the caller's callback can already use them. It still
        // sees the old count and closing time, whereas listeners of `OnClosed` see the new ones.
        Platform::SafeCallback(onClose, result);
        self->SetImpressionCount(self->impressionCount + 1);
        self->SetLastDisplayTime(Time::RealNow());
        self->OnClosed(type);
    };
}

void AdManager::CallbackNextFrame(CloseCallback onClose) {
    // The false means neither a click nor a reward. An empty callback schedules nothing.
    if (onClose) TaskManager::DoNextFrame([onClose = std::move(onClose)] { onClose(false); });
}

void AdManager::SetImpressionCount(int count) {
    impressionCount = count;
    Debugger::Log(fmt::format("AdManager.ImpressionCount : {}", count));
}

void AdManager::SetLastDisplayTime(float time) {
    lastDisplayTime = time;
    Debugger::Log(fmt::format("AdManager.LastDisplayTime : {}", time));
}

REGISTER_COMPONENT(AdManager, Run, Stop, Running, IsPossibleToShowVideo, ShowRewardedVideo, ImpressionCount);

} // namespace dawdle
