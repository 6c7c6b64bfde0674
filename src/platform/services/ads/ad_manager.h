#pragma once

#include "engine/core/event.h"
#include "platform/services/ads/ad_units.h"
#include "platform/services/context.h"

namespace dawdle {

/// The bubble shooter's ads: one unit of each kind, and the gate that decides where an interstitial may appear.
class AdManager : public Component {
public:
    using AdType = Quillora::Promotion::AdKind;
    using CloseCallback = std::function<void(bool)>;

    static constexpr std::string_view Version = "4.0";
    // The bits of a mode. All three together mean "whatever is configured".
    static constexpr int kVideoMode = 0x100, kInterstitialMode = 0x10, kBannerMode = 0x1, kConfiguredMode = 0x111;

    /// Null when there is none.
    static inline std::shared_ptr<Quillora::Promotion::Configuration> Config;
    std::shared_ptr<Quillora::Promotion::Video> VideoInst;
    std::shared_ptr<Quillora::Promotion::Banner> BannerInst;
    std::shared_ptr<Quillora::Promotion::Interstitial> InterstitialInst;
    Event<AdType> OnPrevShow, OnShown, OnClosed;
    bool VideoAdShown = false; ///< keeps the next return to the app free of an interstitial
    bool InterstitialAdShown = false;

    /// Starts banners and interstitials. Videos need no start.
    void Run(int mode = kConfiguredMode);
    void Stop();
    bool Running() const { return running; }

    void ShowBanner();
    void HideBanner();
    void BannerReload();
    void SkipInterstitialOnce() { skipInterstitial = true; }
    /// Replaces any earlier window.
    void SkipInterstitial(float seconds);

    bool IsPossibleToShowVideo() const;
    /// Uses up a one-time skip.
    bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter);
    // `onClose` is called exactly once, never inside the call, and may outlive the caller. It learns whether the
    // interstitial was clicked or the video's reward earned.
    void ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose = {});
    void ShowVideo(const std::string& zone, CloseCallback onClose = {}, int level = 0);
    /// `ShowVideo` for scripts, which pass one argument.
    void ShowRewardedVideo(const std::string& zone) { ShowVideo(zone); }

    bool HasDisplayedFullScreen() const { return InterstitialInst || VideoInst; }
    /// Full-screen ads closed since the start.
    int ImpressionCount() const { return impressionCount; }
    void SetImpressionCount(int count);
    /// The real time at which the last of them closed.
    float LastDisplayTime() const { return lastDisplayTime; }
    void SetLastDisplayTime(float time);

    void OnCreate() override;

private:
    void CreateAdsInstance();
    void RunVideoAds();
    void RunBannerAds();
    void RunInterstitialAds();
    bool IsTimeToShow(const std::string& zone, bool isEnter) const;
    /// Locks the screens, and gives the callback that ends the ad.
    CloseCallback BeginFullScreen(AdType type, CloseCallback onClose);
    static void CallbackNextFrame(CloseCallback onClose);

    int mode = kConfiguredMode;
    bool useVideo = false, useInterstitial = false, useBanner = false;
    bool running = false;
    bool skipInterstitial = false;
    int impressionCount = 0;
    float lastDisplayTime = -1000;
    float timeOfEndSkip = 0;
};

} // namespace dawdle
