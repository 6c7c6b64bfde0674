/*
 * Decides whether and how often ads appear, and leaves the showing to two kinds of agent.
 * `initAdConfig` reads the switches of each location; banners and interstitials ask them before
 * the agent's own `Put...` method runs, while icons do not. Banners and icons are then put again
 * by a repeating timer until they are hidden or shown anew. The Android agent passes the calls to
 * a Java class, which `init` must bind first; the debug agent calls `NqUtils::instance`.
 */
#include "publisher/ad_agents.h"

#include <nlohmann/json.hpp>

#include "publisher/utils.h"

namespace dawdle {
namespace {

constexpr int kAutomaticLocation = 99999;
constexpr int kDefaultIconSeconds = 15;
// This value itself is still too short: 3 is replaced by the default of 15, and 4 is kept.
constexpr int kTooShortIconSeconds = 3;
constexpr std::string_view kLocationsKey = "ad_location_configs";
constexpr std::string_view kAutomaticKey = "interval_time_show_cp";

void Stop(int& timer) {
    // The handle is reset in the same step, so a second stop passes `kNoTimer` and not the number
    // of a timer that has already been cleared.
    NqTimer::ClearTimer(std::exchange(timer, NqTimer::kNoTimer));
}

} // namespace

NqAdConfig AdAgent::ConfigAt(int location) const {
    const auto found = adConfigs.find(location);
    // A location that is not listed gets a default-made config.
    return found == adConfigs.end() ? NqAdConfig{} : found->second;
}

bool AdAgent::ReadLocations() {
    // Cleared before the check, so a list that is now missing or empty also removes the switches
    // read earlier.
    adConfigs.clear();
    const NqJson& list = NqUtils::getConfigJsonArryValue(kLocationsKey);
    if (!list.is_array() || list.empty()) return false;
    for (const NqJson& entry : list) {
        const auto location = IntOf(MemberOf(&entry, "location"));
        if (!location) {
            Log::Warning("An entry of {} has no location: {}", kLocationsKey, JsonText(entry));
            continue;
        }
        // A missing switch means "show": an entry with location 3 and only "show_banner_ad" false
        // hides the banner there but allows interstitials.
        const NqAdConfig config{*location, BoolOf(MemberOf(&entry, "show_banner_ad")).value_or(true),
                                BoolOf(MemberOf(&entry, "show_intersitial_ad")).value_or(true)};
        if (!adConfigs.emplace(*location, config).second) {
            Log::Warning("{} lists location {} twice; the first entry counts", kLocationsKey, *location);
        }
    }
    // True means that the list had entries, even if each was skipped for want of a location.
    return true;
}

void AdAgent::StartAutomaticInterstitial(float period) {
    // Zero or less turns the automatic ads off; callers pass -1 when the setting is missing.
    if (period <= 0) return;
    NqTimer::SetInterval(period, [] {
        NqUtils::Info("定时调用插屏广告！");
        // Goes through the manager and captures nothing, so this timer does not depend on the
        // agent that started it.
        NqUtils::adManager->showIntersititialAd(kAutomaticLocation);
    });
}

void AdAgent::showBannerAd(const NqAdParame& parame) {
    const NqAdConfig config = ConfigAt(parame.location);
    NqUtils::Info("当前位置服务器Banner的配置：{}", config.ToString());
    if (!config.show_banner_ad) {
        NqUtils::Info("当前位置不显示Banner！");
        // Also takes down a banner, with its timer, that was put up for another location.
        hideBannerAd();
        return;
    }
    PutBanner(parame.location, false);

    // Stopped before the interval is looked at, so the timer of an earlier location ends even when
    // refreshing is now off.
    Stop(refreshBannerTimer);
    const int refresh = NqUtils::getConfigIntValue("banner_refresh_time", -1);
    NqUtils::Info("服务器Banner 配置：{}{}", labels.bannerRefresh, refresh);
    if (refresh <= 0) return;
    // With an interval of 30 the banner is put at once and then every 30 seconds, for the location
    // given here and without asking its switches again. The timer holds a bare `this`, so the
    // agent must outlive it.
    refreshBannerTimer = NqTimer::SetInterval(refresh, [this, refresh, location = parame.location] {
        NqUtils::Info("定时{}秒刷新Banner！", refresh);
        PutBanner(location, true);
    });
}

void AdAgent::hideBannerAd() {
    // The timer goes first; left running, it would bring the banner back.
    Stop(refreshBannerTimer);
    RemoveBanner();
}

void AdAgent::showIntersititialAd(const NqAdParame& parame) {
    const NqAdConfig config = ConfigAt(parame.location);
    NqUtils::Info("当前位置服务器插屏的配置：{}", config.ToString());
    if (config.show_intersitial_ad) {
        PutInterstitial();
    } else {
        NqUtils::Info("当前位置不显示插屏！");
    }
}

Ref<Object> AdAgent::showNativeIcon(const NqAdParame& parame) {
    PutIcon(parame);

    Stop(refreshIconTimer);
    int refresh = NqUtils::getConfigIntValue("native_icon_refresh_time", kDefaultIconSeconds);
    NqUtils::Info("服务器原生悬浮ICON 配置：{}{}", labels.iconRefresh, refresh);
    // Unlike the banner's, this refresh cannot be turned off by the setting: 0 or a negative
    // number also becomes 15 seconds.
    if (refresh <= kTooShortIconSeconds) {
        NqUtils::Info("悬浮ICON必须大于3秒，当前默认为15秒刷新");
        refresh = kDefaultIconSeconds;
    }
    // The parameters are captured by value, because the caller's object may be gone when the timer
    // fires.
    refreshIconTimer = NqTimer::SetInterval(refresh, [this, refresh, parame] {
        NqUtils::Info("定时{}秒刷新ICON！", refresh);
        PutIcon(parame);
    });
    return {};
}

void AdAgent::hideNativeIcon() {
    Stop(refreshIconTimer);
    RemoveIcon();
}

void NqAdAgentNativeAndroid::init() {
    try {
        androidJavaClass = Java::Class(NqConstant::JniClassName);
    } catch (const JavaError& error) {
        // A missing class is only logged here; the failure shows up at the first ad call, when
        // `Sdk` throws.
        NqUtils::Info("erro JNI类没有找到！ #msg={}", error.what());
    }
}

JavaObject& NqAdAgentNativeAndroid::Sdk() {
    if (!androidJavaClass) throw JavaError("the publisher's SDK is not bound");
    return *androidJavaClass;
}

void NqAdAgentNativeAndroid::initAdConfig() {
    Log::Info("{}:{}", kLocationsKey, NqUtils::getConfigStrValue(kLocationsKey, "no value"));
    // The result is not needed: automatic interstitials depend on their own setting here, whereas
    // the debug agent starts them only if the list had entries.
    ReadLocations();
    StartAutomaticInterstitial(NqUtils::getConfigIntValue(kAutomaticKey, -1));
}

void NqAdAgentNativeAndroid::showReardVideo(const std::optional<RewardVideoCallBack>&) {
    Sdk().Call("showVideo");
}

void NqAdAgentNativeAndroid::showIntersititialVideoAd() {
    Sdk().Call("showFullScreenVideo");
}

void NqAdAgentNativeAndroid::PutBanner(int location, bool isTimerRefresh) {
    // The flag tells the Java side whether the timer or a caller asked for the banner.
    Sdk().Call("showBanner", NqAdParame{.location = location, .isTimeRefresh = isTimerRefresh}.ToJson());
}

void NqAdAgentNativeAndroid::RemoveBanner() {
    Sdk().Call("hideBanner", "");
}

void NqAdAgentNativeAndroid::PutInterstitial() {
    Sdk().Call("showInterstitial");
}

void NqAdAgentNativeAndroid::PutIcon(const NqAdParame& parame) {
    // The screen's size is filled into a copy on each call, so a refresh sends the current size
    // and not that of the first showing.
    NqAdParame sent = parame;
    sent.winSizeWidth = Screen::Width();
    sent.winSizeHeight = Screen::Height();
    Sdk().Call("showNativeIcon", sent.ToJson());
}

void NqAdAgentNativeAndroid::RemoveIcon() {
    Sdk().Call("hideNativeIcon");
}

void NqAdAgentDebug::initAdConfig() {
    if (ReadLocations()) StartAutomaticInterstitial(NqUtils::getConfigFloatValue(kAutomaticKey, -1));
}

void NqAdAgentDebug::showReardVideo(const std::optional<RewardVideoCallBack>& callBack) {
    // Reports success at once, with no video, so the reward's path can be run without the SDK.
    if (callBack) callBack->Succeed();
}

void NqAdAgentDebug::PutBanner(int, bool) {
    // Location and refresh flag play no part here; each refresh simply creates the banner again.
    NqUtils::instance->createNativeBanner();
}

void NqAdAgentDebug::RemoveBanner() {
    NqUtils::instance->destroyBanner();
}

void NqAdAgentDebug::PutInterstitial() {
    NqUtils::instance->createNativeIntersitial();
}

void NqAdAgentDebug::PutIcon(const NqAdParame& parame) {
    NqUtils::instance->createNativeIcon(parame);
}

void NqAdAgentDebug::RemoveIcon() {
    NqUtils::instance->destroyNativeIcon();
}

} // namespace dawdle
