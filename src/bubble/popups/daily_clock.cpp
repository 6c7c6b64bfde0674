/*
 * Keeps the daily rewards' local times in Settings as text and drives the countdown labels. Store
 * and Stored use the same '/' date separator and must stay in step.
 */
#include "bubble/popups/daily_clock.h"

#include "engine/device/settings.h"
#include "platform/services/stored_text.h"

namespace dawdle::DailyClock {

using namespace std::chrono;

Calendar::LocalInstant StartOfToday() {
    return floor<days>(Calendar::LocalNow());
}

std::optional<Calendar::LocalInstant> Stored(std::string_view key) {
    return StoredText::ReadLocalDateTime(Settings::GetString(key), '/');
}

void Store(std::string_view key, Calendar::LocalInstant time) {
    Settings::SetString(key, StoredText::DateTime(time, '/'));
    Settings::Save();
}

Routine CoCountDown(Ref<Text> label, Calendar::LocalInstant end) {
    // The clock is read afresh each round, so late wake-ups do not add up to an error.
    for (auto now = Calendar::LocalNow(); now < end; now = Calendar::LocalNow()) {
        // Whole days are dropped: 25 hours left reads "01:00:00".
        const hh_mm_ss left((end - now) % days(1));
        label->SetText(
            fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
        co_await Seconds(1);
    }
}

Routine CoCountDownToMidnight(Ref<Text> label) {
    return CoCountDown(label, StartOfToday() + days(1));
}

} // namespace dawdle::DailyClock
