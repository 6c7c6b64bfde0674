#include "platform/services/rewards/daily_reward.h"

#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::DailyReward {
namespace {

using std::chrono::days;
using std::chrono::floor;

constexpr std::string_view kTimeKey = "QuilloraDailyRewardDateTime";
constexpr int kCycleOver = -1;

std::string DayKey(int day) {
    return fmt::format("QuilloraDailyReward{}", day);
}

std::optional<Calendar::LocalInstant> LastCollection() {
    return StoredText::ReadLocalDateTime(Settings::GetString(kTimeKey), '/');
}

int DaysSince(Calendar::LocalInstant then) {
    const Calendar::LocalInstant now = Calendar::LocalNow();
    const days gap = timeType == TIME_TYPE::DAY_1 ? floor<days>(now) - floor<days>(then) : floor<days>(now - then);
    return static_cast<int>(gap.count());
}

int AfterLastDay() {
    if (!isRepeatDailyReward) return kCycleOver;
    ResetRewardDays();
    return 1;
}

int ProgressiveDay() {
    for (int day = 1; day <= limit; ++day) {
        if (!HasRecivedReward(day)) return day;
    }
    return AfterLastDay();
}

int CalendarDay() {
    const auto collected = LastCollection();
    int last = limit;
    while (last > 0 && !HasRecivedReward(last)) --last;
    if (!collected || last <= 0) return 1;
    // A clock that was set back gives no day before the last one.
    const int day = last + std::max(0, DaysSince(*collected));
    return day <= limit ? day : AfterLastDay();
}

} // namespace

bool IsRewardDay() {
    const auto collected = LastCollection();
    if (!collected) return true;
    return timeType == TIME_TYPE::DAY_1 ? DaysSince(*collected) != 0 : *collected + days(1) < Calendar::LocalNow();
}

int GetRewardDay() {
    Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
    return isProgressive ? ProgressiveDay() : CalendarDay();
}

void MarkTodayReward() {
    const int day = GetRewardDay();
    if (day == kCycleOver) return;
    Settings::SetInt(DayKey(day), 1);
    Settings::SetString(kTimeKey, StoredText::DateTime(Calendar::LocalNow(), '/'));
    Settings::Save();
}

bool HasRecivedReward(int rewardDay) {
    return Settings::GetInt(DayKey(rewardDay)) > 0;
}

void ResetRewardDays() {
    for (int day = 1; day <= limit; ++day) Settings::SetInt(DayKey(day), 0);
    Settings::Save();
}

} // namespace dawdle::Quillora::DailyReward
