#pragma once

#include <functional>

/// The gate through which the popups offer and play a rewarded video.
namespace dawdle::RewardVideoAd {

inline constexpr int DAILY_REWARD_COUNT = 5;

void Init();
bool IsPossibleToShowVideo();
/// The callback learns whether the video was watched. It may outlive its caller: capture a `Ref`.
void ShowVideo(std::function<void(bool)> callback);

// A count of the day's videos, which limits nothing at present.
void SetRewardDate();
bool IsAvailableReward();
void SetRewardCount();

bool IsShowRewardAdAlaertPopup();
void SetShowRewardAdAlertPopup();
bool IsPossibleToCoinRoulette();
void SetPossibleToCoinRoulette(bool possible);

} // namespace dawdle::RewardVideoAd
