/*
 * Asks the ad manager for rewarded videos and keeps the small state around them. The day's count
 * and its date live in the settings, as does the flag for the notice; the coin roulette flag lives
 * in memory until Init clears it. IsAvailableReward calls SetRewardDate first, so that it never
 * reads yesterday's count.
 */
#include "bubble/popups/reward_video_ad.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "platform/services/ads/ad_manager.h"
#include "platform/services/context.h"
#include "platform/services/stored_text.h"

namespace dawdle::RewardVideoAd {
namespace {

constexpr std::chrono::days DAY{1};
constexpr std::string_view rewardDateKey = "REWARD_DATE", rewardCountKey = "REWARD_COUNT";
constexpr std::string_view kNoticeKey = "REWARD_VIDEOAD_POPUP";

bool isPossibleToCoinRoulette = false;

} // namespace

void Init() {
    isPossibleToCoinRoulette = false;
    SetRewardDate();
}

bool IsPossibleToShowVideo() {
    return Device::Info().reachable && Quillora::Context::AdManager->IsPossibleToShowVideo();
}

void ShowVideo(std::function<void(bool)> callback) {
    Quillora::Context::AdManager->ShowVideo("rvzone", [callback = std::move(callback)](bool watched) {
        // An empty callback is allowed. The banner is reloaded after it, whether or not the video
        // was watched.
        if (callback) callback(watched);
        Quillora::Context::AdManager->BannerReload();
    });
}

void SetRewardDate() {
    const Calendar::LocalInstant midnight = std::chrono::floor<std::chrono::days>(Calendar::LocalNow());
    const auto since = StoredText::ReadLocalDateTime(Settings::GetString(rewardDateKey), '/');
    // The stored date is a midnight. Today's gives a difference of 0 and keeps the count;
    // yesterday's gives a full day, which is not less than DAY, and resets it. So does a missing
    // date.
    if (since && midnight - *since < DAY) return;
    Settings::SetInt(rewardCountKey, 0);
    Settings::SetString(rewardDateKey, StoredText::DateTime(midnight, '/'));
    Settings::Save();
}

bool IsAvailableReward() {
    SetRewardDate();
    return Settings::GetInt(rewardCountKey) < DAILY_REWARD_COUNT;
}

void SetRewardCount() {
    Settings::SetInt(rewardCountKey, Settings::CountPlus(rewardCountKey, 1));
    Settings::Save();
}

bool IsShowRewardAdAlaertPopup() {
    return Settings::GetInt(kNoticeKey) == 0;
}

void SetShowRewardAdAlertPopup() {
    Settings::SetInt(kNoticeKey, 1);
    Settings::Save();
}

bool IsPossibleToCoinRoulette() {
    return isPossibleToCoinRoulette;
}

void SetPossibleToCoinRoulette(bool possible) {
    isPossibleToCoinRoulette = possible;
}

} // namespace dawdle::RewardVideoAd
