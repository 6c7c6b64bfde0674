#pragma once

#include <string>
#include <string_view>

#include "engine/core/time.h"

/// The app's reminders, kept in the settings store under keys of the callers' choosing.
namespace dawdle::Quillora::Alarm {

inline constexpr std::string_view PREFIX = "QZ_ALARM_";

/// Replaces the key's reminder, unless the time has passed.
void Register(std::string_view key, const std::string& title, const std::string& message,
              Calendar::LocalInstant alarmTime, bool isSoundEnabled);
void Register(std::string_view key, const std::string& title, const std::string& message, double intervalHours,
              bool isSoundEnabled);
void Unregister(std::string_view key);
void AllUnregister();
/// Those whose time has passed count until they are unregistered.
int AlarmCount();

} // namespace dawdle::Quillora::Alarm
