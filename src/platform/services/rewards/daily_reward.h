#pragma once

/// A cycle of daily rewards. A game sets the variables before it asks.
namespace dawdle::Quillora::DailyReward {

/// The next reward is due 24 hours after the last, or on the next calendar day.
enum class TIME_TYPE { HOUR_24, DAY_1 };

inline bool isRepeatDailyReward = false; ///< a new cycle follows the last day
inline bool isProgressive = false;       ///< a missed day waits, where it would be skipped
inline TIME_TYPE timeType = TIME_TYPE::HOUR_24;
inline int limit = 7; ///< days in a cycle

bool IsRewardDay();
/// From 1 to `limit`, or -1 when the cycle is over.
int GetRewardDay();
void MarkTodayReward();
bool HasRecivedReward(int rewardDay);
void ResetRewardDays();

} // namespace dawdle::Quillora::DailyReward
