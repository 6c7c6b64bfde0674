#pragma once

#include "engine/core/time.h"

/// The shooter's reminders. None is planned while the player has switched notices off.
namespace dawdle::TavrixAlarm {

/// Removes them all and plans afresh.
void RegisterAlarm();
void AllUnRegister();
void RegisterDailyAlarm();
void RegisterRewardDailyAlarm();
void RegisterSpinAlarm();
/// The evening of that day.
Calendar::LocalInstant GetFireTickAfterDays(int days);

} // namespace dawdle::TavrixAlarm
