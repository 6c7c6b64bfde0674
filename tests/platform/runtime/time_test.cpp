/*
 * Checks how spans of time are put into words, and how Alarm hands out notification slots and
 * keeps its list in the settings. Times are compared exactly, which relies on a clock that stands
 * still between two calls.
 */
#include "engine/device/notifications.h"
#include "engine/device/settings.h"
#include "platform/runtime/time/alarm.h"
#include "platform/runtime/time/date_time_helper.h"
#include "support/support.h"

namespace dawdle::Quillora {
namespace {

using namespace std::chrono;

TEST(DatePhrases, CoverEveryRangeBothWays) {
    struct Case {
        seconds span;
        const char *ago, *ahead, *rough;
    };
    // The friendly phrases cut down while the rough ones round, with halves going to the even
    // number: 90 s is "A Minute" but "2 Min", 150 s is 2.5 and gives "2 Min", 210 min is 3.5 and
    // gives "4 Hrs". The 729 and 730 day rows sit on either side of two years.
    const Case cases[] = {
        {1s, "One Second Ago", "in one second", "Seconds"},
        {45s, "45 Seconds Ago", "in 45 seconds", "1 Min"},
        {90s, "A Minute Ago", "In A Minute", "2 Min"},
        {150s, "2 Minutes Ago", "In 2 Minutes", "2 Min"},
        {45min, "An Hour Ago", "In An Hour", "1 Hr"},
        {210min, "3 Hours Ago", "In 3 Hours", "4 Hrs"},
        {24h, "Yesterday", "Tomorrow", "1 Day"},
        {days(29), "29 Days Ago", "In 29 Days", "29 Days"},
        {days(59), "One Month Ago", "In One Month", "a Month"},
        {days(100), "3 Months Ago", "In 3 Months", "3 Months"},
        {days(360), "One Year Ago", "In One Year", "12 Months"},
        {days(729), "One Year Ago", "In One Year", "a Year"},
        {days(730), "2 Years Ago", "In 2 Years", "2 Years"},
    };
    for (const auto& [span, ago, ahead, rough] : cases) {
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Calendar::Now() - span), ago);
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Calendar::Now() + span), ahead);
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(span), rough);
        // Given a point in time instead of a span, the same words gain a suffix, counted from
        // local time.
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(Calendar::LocalNow() + span), rough + std::string(" from Now"));
    }
    EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Calendar::Now()), "Right Now!");
    // 3 March 2024 is a Sunday, so a week that begins on Monday began six days earlier, over the
    // end of a leap February, and the 5 hours are dropped.
    EXPECT_EQ(DateTimeHelper::StartOfWeek(local_days(2024y / 3 / 3) + 5h, Monday), local_days(2024y / 2 / 26));
}

std::string Reminders() {
    std::string titles;
    for (const auto& reminder : Notifications::Scheduled())
        titles += fmt::format("{}{} ", reminder.slot, reminder.title);
    return titles;
}

void Remind(const std::string& key) {
    Alarm::Register(key, key, "Come back", 2.0, true);
}

TEST(Alarms, TakeTheLowestFreeSlot) {
    for (const char* key : {"a", "b", "c"}) Remind(key);
    // Frees slot 1, which "d" then takes. "a" returns to slot 0, and the late "c" is refused
    // because its time has passed, leaving the earlier "c" in slot 2.
    Alarm::Unregister("b");
    Remind("d");
    Remind("a");
    Alarm::Register("c", "late", "Too late", Calendar::LocalNow() - 1s, true);
    EXPECT_EQ(Reminders(), "0a 1d 2c ");
    EXPECT_EQ(Alarm::AlarmCount(), 3);
    EXPECT_EQ(Notifications::Scheduled()[0].time, Calendar::LocalNow() + 2h);
    EXPECT_TRUE(Settings::GetString("Alarm").starts_with(R"([{"index":1,"title":"d","msg":"Come back","date":)"));
}

TEST(Alarms, AStaleKeyRemovesNothing) {
    Remind("daily");
    Alarm::AllUnregister();
    EXPECT_EQ(Reminders(), "");
    Remind("spin");
    // Had "daily" kept its old claim on slot 0, registering it again would remove "spin", which
    // holds that slot now.
    Remind("daily");
    EXPECT_EQ(Reminders(), "0spin 1daily ");

    // A stored list that cannot be read counts as empty, so "spin" is no longer known and removing
    // it must leave "new" alone.
    Settings::SetString("Alarm", "[{broken");
    Remind("new");
    Alarm::Unregister("spin");
    EXPECT_EQ(Alarm::AlarmCount(), 1);
}

} // namespace
} // namespace dawdle::Quillora
