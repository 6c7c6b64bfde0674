/*
 * Plans the game's local notices and clears them again. RegisterAlarm wipes the old plan, then
 * adds a run of daily messages, a daily reward reminder and a spin reminder. The last two start
 * from times kept in the settings. The notice flag in the user's record gates each planning step,
 * while clearing ignores it.
 */
#include "bubble/popups/reminders.h"

#include "bubble/data/data_container.h"
#include "engine/core/language.h"
#include "engine/core/random.h"
#include "engine/device/settings.h"
#include "platform/runtime/time/alarm.h"
#include "platform/services/stored_text.h"

namespace dawdle::TavrixAlarm {
namespace {

// Both loops include day 0 and day 30, which makes 31 alarms.
constexpr int kDaysAhead = 30;
constexpr std::chrono::hours kEvening{19};
constexpr const char* kTitle = "Luma Float";
/// In English, then in Chinese.
constexpr std::array<std::array<const char*, 2>, 5> kDailyMessages{{
    {"⭐ 'Luma Float' is the best way to pass time.⭐", "⭐ 玩'Luma Float'，打发时间的最好方式。⭐"},
    {"⏰ Let's have a BUBBLE TIME! ⏰", "⏰ 泡泡时间到啦！⏰"},
    {"⏰ It's time to play 'Luma Float'! ⏰", "⏰ 该玩'Luma Float'啦！⏰"},
    {"⏰ It's time to train your brain with us! ⏰", "⏰ 来和我们一起动动脑吧！⏰"},
    {"⭐ Come back and pop more bubbles! ⭐", "⭐ 快回来消除更多泡泡吧！⭐"},
}};

bool NoticesOn() {
    return Root::Data()->userdata.record().notice;
}

void PlanAfterStoredTime(std::string_view alarm, std::string_view key, std::chrono::days delay,
                         const std::string& message) {
    // A missing or unreadable stored time plans nothing. Otherwise 10:00 on Monday with a delay of
    // one day gives 10:00 on Tuesday.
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
        // The key repeats the alarm name from RegisterDailyAlarm behind the prefix, so change both
        // formats together.
        Settings::Delete(fmt::format("{}DailyAlarm{}", Quillora::Alarm::PREFIX, day));
    }
}

void RegisterDailyAlarm() {
    if (!NoticesOn()) return;
    for (int day = 0; day <= kDaysAhead; ++day) {
        // Each day draws by itself, so messages can repeat. The language is fixed here, at
        // planning time.
        const auto& [english, chinese] = RandomItem(kDailyMessages);
        Quillora::Alarm::Register(fmt::format("DailyAlarm{}", day), kTitle, InLanguage(english, chinese),
                                  GetFireTickAfterDays(day), false);
    }
}

void RegisterRewardDailyAlarm() {
    PlanAfterStoredTime(
        "DailyRewardAlarm", "REWARD_TIME", std::chrono::days(1),
        InLanguage("✨ Claim your daily reward and pop more bubbles! ✨", "✨ 领取每日奖励，消除更多泡泡！✨"));
}

void RegisterSpinAlarm() {
    // The empty delay is zero days: the notice is due at the stored time itself.
    PlanAfterStoredTime(
        "SpinAlarm", "SPIN_REWARD_TIME", {},
        InLanguage("⚡Spin to Win⚡ Your 'Lucky Spin' is ready!", "⚡转盘赢大奖⚡ 你的幸运转盘准备好了！"));
}

Calendar::LocalInstant GetFireTickAfterDays(int days) {
    // Flooring gives local midnight. On a Monday at 15:00, 2 days ahead is Wednesday at 19:00.
    return std::chrono::floor<std::chrono::days>(Calendar::LocalNow()) + std::chrono::days(days) + kEvening;
}

} // namespace dawdle::TavrixAlarm
