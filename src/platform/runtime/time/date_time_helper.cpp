/*
 * Turns spans of time into short English phrases and finds the midnight that opens a week. The
 * phrases are picked by testing rising limits in turn, so the order of the tests matters. A month
 * counts as 30 days and a year as 365, whatever the calendar says.
 */
#include "platform/runtime/time/date_time_helper.h"

#include <fmt/format.h>

#include "engine/core/math.h"

namespace dawdle::Quillora::DateTimeHelper {
namespace {

using namespace std::chrono;

constexpr days kMonth{30}, kYear{365};

std::string RoughLength(milliseconds span) {
    // Minutes and hours are rounded, so 100 seconds read "2 Min". From days on, integer division
    // drops the remainder, and 71 hours read "2 Days".
    const auto rounded = [span](milliseconds unit) { return RoundToInt(duration<double>(span) / unit); };
    if (span < 45s) return "Seconds";
    if (span < 90s) return "1 Min";
    if (span < 45min) return fmt::format("{} Min", rounded(1min));
    if (span < 90min) return "1 Hr";
    if (span < 24h) return fmt::format("{} Hrs", rounded(1h));
    if (span < 48h) return "1 Day";
    if (span < kMonth) return fmt::format("{} Days", span / 24h);
    if (span < 2 * kMonth) return "a Month";
    if (span < kYear) return fmt::format("{} Months", span / kMonth);
    if (span < 2 * kYear) return "a Year";
    return fmt::format("{} Years", span / kYear);
}

std::string Counted(long count, std::string_view unit) {
    // The singular also covers a count of 0: 362 days exceed twelve 30-day months, yet 362 / 365
    // gives 0 and reads "One Year".
    return count < 2 ? fmt::format("One {}", unit) : fmt::format("{} {}s", count, unit);
}

std::string FriendlyLength(milliseconds span) {
    if (span < 2min) return "A Minute";
    if (span < 45min) return fmt::format("{} Minutes", span / 1min);
    if (span < 90min) return "An Hour";
    if (span < 24h) return fmt::format("{} Hours", span / 1h);
    if (span < kMonth) return fmt::format("{} Days", span / 24h);
    return span < 12 * kMonth ? Counted(span / kMonth, "Month") : Counted(span / kYear, "Year");
}

} // namespace

std::string GetFriendlyRelativeTime(Calendar::Instant dateTime) {
    const milliseconds ahead = dateTime - Calendar::Now();
    if (ahead == 0ms) return "Right Now!";
    const bool past = ahead < 0ms;
    const milliseconds span = abs(ahead);
    if (span < 1min) {
        const auto count = span / 1s;
        if (count == 1) return past ? "One Second Ago" : "in one second";
        return past ? fmt::format("{} Seconds Ago", count) : fmt::format("in {} seconds", count);
    }
    // Goes by elapsed hours, not by calendar dates. Without this case FriendlyLength would say "1
    // Days".
    if (span >= 24h && span < 48h) return past ? "Yesterday" : "Tomorrow";
    return past ? FriendlyLength(span) + " Ago" : "In " + FriendlyLength(span);
}

std::string ToRelativeDate(Calendar::LocalInstant input) {
    // Now minus the input makes a future time negative, the opposite sign to
    // GetFriendlyRelativeTime.
    return ToRelativeDate(Calendar::LocalNow() - input);
}

std::string ToRelativeDate(milliseconds span) {
    return RoughLength(abs(span)) + (span < 0ms ? " from Now" : "");
}

local_days StartOfWeek(Calendar::LocalInstant time, weekday startOfWeek) {
    const local_days date = floor<days>(time);
    // Weekday subtraction wraps into 0 to 6 days: a Sunday with weeks from Monday goes back 6, a
    // Monday 0.
    return date - (weekday(date) - startOfWeek);
}

} // namespace dawdle::Quillora::DateTimeHelper
