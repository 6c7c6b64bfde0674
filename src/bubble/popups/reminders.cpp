#include "bubble/popups/reminders.h"

#include "bubble/data/data_container.h"
#include "engine/core/random.h"
#include "engine/device/settings.h"
#include "platform/runtime/time/alarm.h"
#include "platform/services/stored_text.h"

namespace dawdle::TavrixAlarm {
namespace {

constexpr int kDaysAhead = 30;
constexpr std::chrono::hours kEvening{19};
constexpr const char* kTitle = "Luma Float";
constexpr std::array kDailyMessages{
    "⭐ 'Luma Float' is the best way to pass time.⭐", "⏰ Let's have a BUBBLE TIME! ⏰",
    "⏰ It's time to play 'Luma Float'! ⏰",           "⏰ It's time to train your brain with us! ⏰",
    "⭐ Come back and pop more bubbles! ⭐",
};

bool NoticesOn() {
    return Root::Data()->userdata.record().notice;
}

void PlanAfterStoredTime(std::string_view alarm, std::string_view key, std::chrono::days delay, const char* message) {
    const auto time = StoredText::ReadLocalDateTime(Settings::GetString(key), '/');
    if (NoticesOn() && time) Quillora::Alarm::Register(alarm, kTitle, message, *time + delay, false);
}

} // namespace

void RegisterAlarm() {
    AllUnRegister();
    RegisterDailyAlarm();
    RegisterRewardDailyAlarm();
    RegisterSpinAlarm();
}

void AllUnRegister() {
    Quillora::Alarm::AllUnregister();
    for (int day = 0; day <= kDaysAhead; ++day) {
        Settings::Delete(fmt::format("{}DailyAlarm{}", Quillora::Alarm::PREFIX, day));
    }
}

void RegisterDailyAlarm() {
    if (!NoticesOn()) return;
    for (int day = 0; day <= kDaysAhead; ++day) {
        Quillora::Alarm::Register(fmt::format("DailyAlarm{}", day), kTitle, RandomItem(kDailyMessages),
                                  GetFireTickAfterDays(day), false);
    }
}

void RegisterRewardDailyAlarm() {
    PlanAfterStoredTime("DailyRewardAlarm", "REWARD_TIME", std::chrono::days(1),
                        "✨ Claim your daily reward and pop more bubbles! ✨");
}

void RegisterSpinAlarm() {
    PlanAfterStoredTime("SpinAlarm", "SPIN_REWARD_TIME", {}, "⚡Spin to Win⚡ Your 'Lucky Spin' is ready!");
}

Calendar::LocalInstant GetFireTickAfterDays(int days) {
    return std::chrono::floor<std::chrono::days>(Calendar::LocalNow()) + std::chrono::days(days) + kEvening;
}

} // namespace dawdle::TavrixAlarm
