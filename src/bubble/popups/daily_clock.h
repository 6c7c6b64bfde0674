#pragma once

#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/render/text.h"

/// The local times that the daily rewards go by.
namespace dawdle::DailyClock {

inline constexpr std::string_view kSpinTimeKey = "SPIN_REWARD_TIME", kAttendanceTimeKey = "REWARD_TIME";

Calendar::LocalInstant StartOfToday();
/// Nothing for "NONE", or for any other text that is no time.
std::optional<Calendar::LocalInstant> Stored(std::string_view key);
void Store(std::string_view key, Calendar::LocalInstant time);

/// Shows the time left as "11:59:58" each second, until there is none.
Routine CoCountDown(Ref<Text> label, Calendar::LocalInstant end);
Routine CoCountDownToMidnight(Ref<Text> label);

} // namespace dawdle::DailyClock
