#pragma once

#include <map>
#include <optional>

#include "engine/device/java_bridge.h"
#include "publisher/ad_types.h"
#include "publisher/timer.h"

namespace dawdle {

/// Carries out the requests that passed the gate: applies each location's switches and keeps the ads refreshed.
/// A channel's agent only says how an ad gets on and off the screen.
class AdAgent {
public:
    virtual ~AdAgent() = default;

    virtual void init() {}
    void showBannerAd(const NqAdParame& parame);
    void hideBannerAd();
    void showIntersititialAd(const NqAdParame& parame);
    virtual void showReardVideo(const std::optional<RewardVideoCallBack>& callBack) = 0;
    /// Always gives an empty handle: the icon is not the caller's to keep.
    Ref<Object> showNativeIcon(const NqAdParame& parame);
    void hideNativeIcon();
    virtual void showIntersititialVideoAd() {}
    /// Reads the locations' switches and starts the automatic interstitial.
    virtual void initAdConfig() = 0;
    virtual void showCustomAd(const NqAdParame&) {}
    virtual void hideCustomAd(int /*location*/) {}

protected:
    /// The ends of the two log lines that the agents word differently.
    struct Labels {
        const char* bannerRefresh;
        const char* iconRefresh;
    };
    explicit AdAgent(Labels labels) : labels(labels) {}

    virtual void PutBanner(int location, bool isTimerRefresh) = 0;
    virtual void RemoveBanner() = 0;
    virtual void PutInterstitial() = 0;
    virtual void PutIcon(const NqAdParame& parame) = 0;
    virtual void RemoveIcon() = 0;

    /// False when the configuration lists no locations.
    bool ReadLocations();
    static void StartAutomaticInterstitial(float period);

private:
    NqAdConfig ConfigAt(int location) const;

    Labels labels;
    std::map<int, NqAdConfig> adConfigs;
    int refreshBannerTimer = NqTimer::kNoTimer;
    int refreshIconTimer = NqTimer::kNoTimer;
};

/// Shows ads through the publisher's Java class.
class NqAdAgentNativeAndroid : public AdAgent {
public:
    NqAdAgentNativeAndroid() : AdAgent({"#refreshBannerTime", "#native_icon_refresh_time="}) {}

    void init() override;
    void showReardVideo(const std::optional<RewardVideoCallBack>& callBack) override;
    void showIntersititialVideoAd() override;
    void initAdConfig() override;

private:
    void PutBanner(int location, bool isTimerRefresh) override;
    void RemoveBanner() override;
    void PutInterstitial() override;
    void PutIcon(const NqAdParame& parame) override;
    void RemoveIcon() override;
    /// Throws when the class could not be bound.
    static JavaObject& Sdk();

    static inline JavaRef androidJavaClass;
};

/// Shows placeholders inside the scene, where there is no SDK.
class NqAdAgentDebug : public AdAgent {
public:
    NqAdAgentDebug() : AdAgent({"#refreshBannerTime:", "#icon_jump_native="}) {}

    void showReardVideo(const std::optional<RewardVideoCallBack>& callBack) override;
    void initAdConfig() override;

private:
    void PutBanner(int location, bool isTimerRefresh) override;
    void RemoveBanner() override;
    void PutInterstitial() override;
    void PutIcon(const NqAdParame& parame) override;
    void RemoveIcon() override;
};

} // namespace dawdle
