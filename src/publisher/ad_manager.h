#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "publisher/ad_agents.h"
#include "publisher/json.h"

namespace dawdle {

/// The gate that every publisher ad passes: ads on, SDK ready, the first-ad delay, the interstitial interval.
/// It is inert until `init` has given it an agent.
class NqAdManager {
public:
    static constexpr float kDefaultBannerHeight = 315;

    int bannerShowCount = 0;                   ///< as reported by the native side
    float bannerHeight = kDefaultBannerHeight; ///< of the last one shown

    void init();
    void initAdConfig();

    void showBannerAd(int location);
    void hideBannerAd();
    void showIntersititialAd(int location);
    void showIntersitialVideoAd();
    /// With ads off the video counts as watched at once.
    void showReardVideoAd(const std::optional<RewardVideoCallBack>& callBack = {});
    /// The native side's verdict on a rewarded video: {"code": 1 when watched, "msg": why not}.
    void rewardVideoAdCallBack(std::string_view result);
    /// Always gives an empty handle.
    Ref<Object> showNativeIconAd(const NqAdParame& parame);
    void hideNativeIcon();
    void showCustomAd(const NqAdParame& parame);
    void hideCustomAd(int location);
    void showLoadPageWechatInterstitialAd(std::string_view id, const std::function<void()>& closeAdOrLoadFailAction);

    /// The native side tells of an ad it showed; `data` may be null.
    void adShowListener(NqAdType type, NqAdStatus status, const NqJson* data);
    /// Shows a banner and lifts `button` clear of it: on WeChat, now and then, only after a delay.
    void ShowMoveBtnBanner(int location, Ref<Object> button);
    void moveBannerAdButton();

private:
    bool Ready() const;
    bool checkShowAdTime() const;
    /// Passing starts the next interval.
    bool checkInsertAdTime();
    bool DelayMoveBtnBanner(int location);

    std::unique_ptr<AdAgent> adAgent;
    std::optional<RewardVideoCallBack> rewardVideoCallBackObj; ///< of the video that is running
    std::int64_t _insertLastShowTime = 0;
    int moveBtnBannerShowCount = 0;
    int moveBtnBannerRequestCount = 0;
    bool isMoveBtnBanner = false; ///< the button waits for the banner
    Ref<Object> moveButton;
};

} // namespace dawdle
