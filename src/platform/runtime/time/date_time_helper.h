#pragma once

#include <chrono>
#include <string>

#include "engine/core/time.h"

namespace dawdle {

/// A stopwatch on real time.
class TimeHelper {
public:
    static TimeHelper Create() { return {}; }
    /// Milliseconds since it was made.
    float Get() const { return static_cast<float>((Time::PreciseRealNow() - time) * 1000); }

private:
    double time = Time::PreciseRealNow();
};

/// Spans of time as short English phrases.
namespace Quillora::DateTimeHelper {

/// Such as "A Minute Ago" or "In 3 Days".
std::string GetFriendlyRelativeTime(Calendar::Instant dateTime);
/// Such as "5 Min" for a time gone by, or "2 Hrs from Now".
std::string ToRelativeDate(Calendar::LocalInstant input);
std::string ToRelativeDate(std::chrono::milliseconds span);
/// The latest midnight, not after `time`, that begins that day of the week.
std::chrono::local_days StartOfWeek(Calendar::LocalInstant time, std::chrono::weekday startOfWeek);

} // namespace Quillora::DateTimeHelper
} // namespace dawdle
