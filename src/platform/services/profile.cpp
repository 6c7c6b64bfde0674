/*
 * Keeps facts about the device and its user in the settings, with copies in memory for the level,
 * ids, versions and install time. Getters for the ids, install version and install time create and
 * store a value where none is found. Setting the level also drives the log switch and the test
 * server. Play time builds on the elapsed time from TELVOHelper, and the frame rates live in
 * memory alone.
 */
#include "platform/services/profile.h"

#include <deque>
#include <numeric>

#include "engine/core/registry.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/net/crypto.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::Profile {
namespace {

constexpr std::string_view kLevelKey = "Profile.userLv";
constexpr std::string_view kTestServerObject = "AppiumServer";
constexpr std::size_t kMaxFpsSamples = 120;

std::optional<int> userLv; ///< empty until the first use
std::string uuid, adid, installVersion, oldVersion, currentVersion;
std::optional<Calendar::Instant> installTime;
bool isVersionChanged = false;
float countedTime = 0; ///< the part of this session that is in the stored daily time
std::deque<float> fpsHistory;

void Store(std::string_view key, const std::string& value) {
    Settings::SetString(key, value);
    Settings::Save();
}

void Store(std::string_view key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

void Store(std::string_view key, float value) {
    Settings::SetFloat(key, value);
    Settings::Save();
}

/// Stores today's date under the key; true when it held another.
bool BeginsNewDay(std::string_view key) {
    const std::string today = StoredText::Date(Calendar::Now());
    if (Settings::GetString(key) == today) return false;
    // Storing the date here makes the answer true once a day for each key, so each caller needs a
    // key of its own. The Store that follows in both callers saves it.
    Settings::SetString(key, today);
    return true;
}

void StartTestServer() {
    if (FindObject(kTestServerObject)) return;
    const Ref<Object> host = Object::Create(std::string(kTestServerObject));
    KeepAcrossScenes(host);
    // By name, since the server stands above everything that it tests.
    if (const TypeInfo* server = FindType("QTS.Server")) host->Add(*server);
}

std::optional<Calendar::Instant> StoredInstallTime() {
    constexpr std::string_view kZone = " GMT";
    const std::string text = Crypto::UrlUnescape(Settings::GetString("InstallTime"));
    if (text.empty()) return std::nullopt;
    const auto time =
        text.ends_with(kZone) ? StoredText::ReadDateTime(text.substr(0, text.size() - kZone.size())) : std::nullopt;
    if (!time) Debugger::LogError("Profile.InstallTime parse Error : " + text);
    return time;
}

} // namespace

void Init() {
    UserLv();
    // On the first run InstallVersion stores and returns the bundle version, so old and current
    // match and no change is announced.
    oldVersion = Settings::GetString("CurrentVersion", InstallVersion());
    currentVersion = NativeInterface::GetBundleVersion();
    if (oldVersion != currentVersion) {
        Log::Info("Profile.OnAppVersionChanged {} => {}", oldVersion, currentVersion);
        Platform::BroadcastMessage("OnAppVersionChanged", std::vector{oldVersion, currentVersion});
        isVersionChanged = true;
    }
    Settings::SetString("CurrentVersion", currentVersion);
}

int UserLv() {
    if (!userLv) SetUserLv(Settings::GetInt(kLevelKey, DEFAULT_USER_LV));
    return *userLv;
}

void SetUserLv(int lv) {
    // A level with a bit that means nothing was never given by the server: it is damage, and must not switch on
    // cheats or the test server.
    constexpr int kMeaningful =
        SUPERUSER | LOG_LOCAL | LOG_REMOTE | ENABLE_CHEAT | AD_TEST | DUMMY_AD | ECHO_INPUT | BIG_MOUTH | AD_FREQ;
    // Zero and negative values are refused as well. For example, 0x02000400 has the unnamed bit
    // 0x02000000 and becomes 0x400, whose frequency bits hold 4 quarters, a frequency of 1.
    if (lv <= 0 || (lv & ~kMeaningful) != 0) {
        Debugger::LogError(fmt::format("Profile.SetUserLv out of range set to default : {}", lv));
        lv = DEFAULT_USER_LV;
    }
    // Set before the calls below: IsLogLocal, ToString and IsAdTest read the level through UserLv,
    // which would call back here without end while it is empty.
    userLv = lv;
    Settings::SetInt(kLevelKey, lv);
    Debugger::SetEnableLocalLog(IsLogLocal());
    Debugger::Log(fmt::format("Profile.SetUserLv: {}  {}", lv, ToString()));
    if (IsAdTest()) StartTestServer();
}

std::string ToString() {
    using StoredText::Flag;
    return fmt::format("SU({}) LL({}) LR({}) EC({}) AT({}) DA({}) EI({}) FQ({})", Flag(IsSuperUser()),
                       Flag(IsLogLocal()), Flag(IsLogRemote()), Flag(IsEnableCheat()), Flag(IsAdTest()),
                       Flag(IsDummyAD()), Flag(IsEchoInput()), AdFrequency());
}

std::string UUID() {
    if (uuid.empty()) uuid = Settings::GetString("UUID");
    if (uuid.empty()) {
        uuid = Device::NewGuid() + "_GUID";
        Store("UUID", uuid);
    }
    return uuid;
}

std::string ADID() {
    if (adid.empty()) adid = NativeInterface::StaticAdvertiserIdentifier();
    if (adid.empty()) {
        Debugger::LogWarning("Profile.ADID not found using UUID");
        // The fallback is cached too, so the UUID stays in use for the rest of the run even if an
        // advertising id turns up later.
        adid = UUID();
    }
    return adid;
}

std::string InstallVersion() {
    if (installVersion.empty()) installVersion = Settings::GetString("InstallVersion");
    if (installVersion.empty()) SetInstallVersion(NativeInterface::GetBundleVersion());
    return installVersion;
}

void SetInstallVersion(const std::string& version) {
    installVersion = version;
    Store("InstallVersion", version);
}

// False until Init has run; the two version getters below are empty until then.
bool IsVersionChanged() {
    return isVersionChanged;
}

std::string OldVersion() {
    return oldVersion;
}

std::string CurrentVersion() {
    return currentVersion;
}

Calendar::Instant InstallTime() {
    if (!installTime) installTime = StoredInstallTime();
    if (!installTime) SetInstallTime(Calendar::Now());
    return *installTime;
}

void SetInstallTime(Calendar::Instant time) {
    // Must come before InstallTimeStr, which reads the time through InstallTime and would
    // otherwise come back here.
    installTime = time;
    Debugger::Log("Profile.InstallTime is set to " + StoredText::DateTime(time));
    Store("InstallTime", InstallTimeStr());
}

std::string InstallTimeStr() {
    return StoredText::EscapedGmt(InstallTime());
}

std::int16_t DaysAfterInstall() {
    using std::chrono::days;
    // Only the install time is cut to its UTC midnight, so this counts midnights passed: installed
    // at 23:00 and asked at 01:00, the 25 hours since that midnight give 1 day.
    const auto age = Calendar::Now() - std::chrono::floor<days>(InstallTime());
    return static_cast<std::int16_t>(std::chrono::duration_cast<days>(age).count());
}

std::string LastStageName() {
    return Settings::GetString("TELVO.LastStage", "initial");
}

void SetLastStageName(const std::string& name) {
    Store("TELVO.LastStage", name);
}

float ElapseTime() {
    return TELVOHelper::ElapseTime();
}

float DailySessionTime() {
    const float elapsed = ElapseTime();
    if (elapsed < countedTime) countedTime = 0; // another session has begun
    const float before = BeginsNewDay("DailySessionDate") ? 0 : Settings::GetFloat("DailySessionTime");
    // Adds only the part not yet counted. With 100 s stored, a call at 30 s gives 130 and one at
    // 50 s gives 130 + 50 - 30 = 150. After a date change the stored sum is dropped, and the time
    // since the last call goes to the new day.
    const float total = before + elapsed - std::exchange(countedTime, elapsed);
    Store("DailySessionTime", total);
    return total;
}

int DailySessionCount() {
    if (BeginsNewDay("DailySessionCountDate")) SetDailySessionCount(0);
    return Settings::GetInt("DailySessionCount");
}

void SetDailySessionCount(int count) {
    Store("DailySessionCount", count);
}

float AccumSessionTime() {
    // Nothing here remembers what is already stored. With 100 s stored and 30 s elapsed this gives
    // 130; storing that while the session goes on would count the 30 s again.
    return Settings::GetFloat("AccumSessionTime") + ElapseTime();
}

void SetAccumSessionTime(float seconds) {
    Store("AccumSessionTime", seconds);
}

int AccumSessionCount() {
    return Settings::GetInt("AccumSessionCount");
}

void SetAccumSessionCount(int count) {
    Store("AccumSessionCount", count);
}

bool IsServerReportDate() {
    const auto text = Settings::AsText("UserStaticsReportTime");
    // With no stored time, or one that cannot be read, the answer is yes. A readable one is
    // compared in local time, unlike the UTC days above.
    if (!text) return true;
    if (const auto due = StoredText::ReadLocalDateTime(*text)) return Calendar::LocalNow() > *due;
    Debugger::LogError("Profile.IsServerReportDate DateTime Parse error" + *text +
                       ", error message : not a date and time");
    return true;
}

std::string IntegrityCheckKey() {
    return Settings::GetString("UserStatics.ICK");
}

void SetIntegrityCheckKey(const std::string& key) {
    Store("UserStatics.ICK", key);
}

float FPS() {
    if (fpsHistory.empty()) return std::numeric_limits<float>::quiet_NaN();
    return std::accumulate(fpsHistory.begin(), fpsHistory.end(), 0.f) / static_cast<float>(fpsHistory.size());
}

void UpdateFPSHistory(float fps) {
    fpsHistory.push_back(fps);
    // The 121st sample drops the oldest; at one about every 2 s, the mean covers roughly the last
    // four minutes.
    if (fpsHistory.size() > kMaxFpsSamples) fpsHistory.pop_front();
}

} // namespace dawdle::Quillora::Profile
