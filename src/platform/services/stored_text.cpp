#include "platform/services/stored_text.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/net/crypto.h"

namespace dawdle::StoredText {

using namespace std::chrono;

std::string DateTime(Calendar::Instant time, char separator) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{1:04}{0}{2:02}{0}{3:02} {4:02}:{5:02}:{6:02}", separator, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string DateTime(Calendar::LocalInstant time, char separator) {
    return DateTime(Calendar::Instant(time.time_since_epoch()), separator);
}

std::string Date(Calendar::Instant time) {
    return Split(DateTime(time), ' ').front();
}

std::optional<Calendar::Instant> ReadDateTime(std::string_view text, char separator) {
    if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size()) return std::nullopt;
    const auto number = [&](int from, int digits) { return ParseInt(text.substr(from, digits)).value_or(0); };
    const year_month_day date(year(number(0, 4)), month(number(5, 2)), day(number(8, 2)));
    if (!date.ok()) return std::nullopt;
    const Calendar::Instant time =
        sys_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // Whatever was out of range or out of place does not come back the same.
    return DateTime(time, separator) == text ? std::optional(time) : std::nullopt;
}

std::optional<Calendar::LocalInstant> ReadLocalDateTime(std::string_view text, char separator) {
    const auto time = ReadDateTime(text, separator);
    return time ? std::optional(Calendar::LocalInstant(time->time_since_epoch())) : std::nullopt;
}

std::string EscapedGmt(Calendar::Instant time) {
    return Crypto::UrlEscape(DateTime(time) + " GMT");
}

} // namespace dawdle::StoredText
