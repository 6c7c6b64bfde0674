#pragma once

#include <cstdint>
#include <string>

#include "engine/core/time.h"

/// The device and its user: the user level that the server can change, ids, version history and play time.
namespace dawdle::Quillora::Profile {

// The bits of the user level.
inline constexpr int SUPERUSER = 0x40000000;
inline constexpr int LOG_LOCAL = 0x20000000;
inline constexpr int LOG_REMOTE = 0x10000000;
inline constexpr int ENABLE_CHEAT = 0x08000000;
inline constexpr int AD_TEST = 0x04000000; ///< starts the test server
inline constexpr int DUMMY_AD = 0x01000000;
inline constexpr int ECHO_INPUT = 0x00800000;
inline constexpr int BIG_MOUTH = 0x00400000; ///< no banners or interstitials
inline constexpr int AD_FREQ = 0x00000F00;   ///< a count of quarters
inline constexpr int F_QUARTER = 1, F_HALF = 2, F_ONE = 4, F_TWO = 8, F_THREE = 12;
inline constexpr int DEFAULT_USER_LV = 0x400;

/// Tells every object "OnAppVersionChanged" with the old and new version when the app was updated.
void Init();

int UserLv();
void SetUserLv(int lv);
inline bool IsSuperUser() {
    return UserLv() & SUPERUSER;
}
inline bool IsLogLocal() {
    return UserLv() & LOG_LOCAL;
}
inline bool IsLogRemote() {
    return UserLv() & LOG_REMOTE;
}
inline bool IsEnableCheat() {
    return UserLv() & ENABLE_CHEAT;
}
inline bool IsAdTest() {
    return UserLv() & AD_TEST;
}
inline bool IsDummyAD() {
    return UserLv() & DUMMY_AD;
}
inline bool IsEchoInput() {
    return UserLv() & ECHO_INPUT;
}
inline bool IsBigMouth() {
    return UserLv() & BIG_MOUTH;
}
inline float GetFloat4Bit(int iv) {
    return static_cast<float>(iv) * 0.25f;
}
inline float AdFrequency() {
    return GetFloat4Bit((UserLv() & AD_FREQ) >> 8);
}
std::string ToString();

/// Unique to this installation.
std::string UUID();
/// The advertising id, or else `UUID`.
std::string ADID();

std::string InstallVersion();
void SetInstallVersion(const std::string& version);
bool IsVersionChanged();
std::string OldVersion();
std::string CurrentVersion();

Calendar::Instant InstallTime();
void SetInstallTime(Calendar::Instant time);
/// Already URL-escaped.
std::string InstallTimeStr();
std::int16_t DaysAfterInstall();

std::string LastStageName();
void SetLastStageName(const std::string& name);

/// Seconds since this session began.
float ElapseTime();
// The days are UTC days.
float DailySessionTime();
int DailySessionCount();
void SetDailySessionCount(int count);
float AccumSessionTime();
void SetAccumSessionTime(float seconds);
int AccumSessionCount();
void SetAccumSessionCount(int count);
bool IsServerReportDate();
std::string IntegrityCheckKey();
void SetIntegrityCheckKey(const std::string& key);

/// The mean of the latest samples; not a number before the first.
float FPS();
void UpdateFPSHistory(float fps);

} // namespace dawdle::Quillora::Profile
