#include "platform/services/messages/app_keys.h"

#include <algorithm>

namespace dawdle {
namespace {

// A key that already holds something is safe without being listed. List those whose mere presence, or a 1, matters.
// clang-format off
constexpr std::string_view kKeys[] = {
    // The box and its games.
    "hasPlayerGames", "IsOpenSound", "IsOpenVibration", "isFirstPlay", "paoMo_curPaint", "savekey", "playerModelID",
    // The platform.
    "GDPR_Agreed", "Targeting_Ads_Agreed", "DeviceUniqueId", "Alarm", "boottime", "lastPlayed", "installed", "UUID",
    "InstallVersion", "CurrentVersion", "InstallTime", "push_noti", "InterstitialZone",
    // The bubble shooter.
    "DataSet", "first_run_time", "userdata", "packages", "VICTORY_COUNT", "LevelClearBox", "SPIN_REWARD_TIME", "REWARD",
    "level_play_time", "af_playtime_10m",
};
constexpr std::string_view kPrefixes[] = {
    "UnlockGameMode_", "diff_", "st_key_", "Device.", "Sound.", "QZ_", "Profile.", "TELVO", "DailySession", "AccumSession",
    "UserStatics", "wallet_", "QuilloraDailyReward", "PromotionPlanner.", "packages.", "CHALLENGE_", "REWARD_",
};
// clang-format on

} // namespace

bool IsAppSettingsKey(std::string_view key) {
    return std::ranges::count(kKeys, key) > 0 ||
           std::ranges::any_of(kPrefixes, [key](std::string_view prefix) { return key.starts_with(prefix); });
}

} // namespace dawdle
