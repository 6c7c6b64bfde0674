/*
 * Starts the platform over settings left by an earlier run, whether sound, damaged or extreme, and
 * checks the profile read from them. What a test stores has to be there before Platform::Init,
 * which reads it and writes repaired values back. The expected dates rest on a test clock that
 * starts at noon on 15 June 2025. Later tests cover the day's playing time and the stage records
 * of TELVOHelper.
 */
#include "platform/services/profile.h"

#include <sqlite3.h>

#include "engine/core/files.h"
#include "engine/core/loop.h"
#include "engine/core/strings.h"
#include "engine/device/settings.h"
#include "platform/runtime/platform.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/platform_context.h"
#include "support/support.h"

namespace dawdle::test {
using namespace Quillora;

TEST(ServicesProfile, ADamagedStoreCountsAsAFreshOne) {
    for (const char* key : {"lastPlayed", "installed", "InstallTime", "UserStaticsReportTime"}) {
        // It has the right form but names no real moment: February has no 31st and a day no hour
        // 99.
        Settings::SetString(key, "2025-02-31 99:00:00");
    }
    Settings::SetInt("Profile.userLv", -5);
    Settings::SetInt("UUID", 3);
    for (const char* error : {"out of range", "InstallTime parse Error", "DateTime Parse error"}) ExpectError(error);
    Platform::Init();
    EXPECT_TRUE(Platform::Info()->isFirstRun);
    EXPECT_EQ(Settings::GetString("installed"), "2025-06-15 12:00:00");
    EXPECT_EQ(Profile::ToString(), "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)");
    // The install time is kept in an escaped form, with "%3a" for each colon and "+" for each
    // space.
    EXPECT_EQ(Profile::InstallTimeStr(), "2025-06-15+12%3a00%3a00+GMT");
    EXPECT_TRUE(Profile::UUID().ends_with("_GUID"));
    EXPECT_TRUE(Profile::IsServerReportDate());
}

TEST(ServicesProfile, GarbageUnderAnyOfItsKeysIsSurvived) {
    const auto keys = Split(
        "Profile.userLv UUID DeviceUniqueId InstallTime installed lastPlayed CurrentVersion "
        "InstallVersion TELVO.LastStage DailySessionTime DailySessionDate DailySessionCount "
        "DailySessionCountDate AccumSessionTime AccumSessionCount UserStatics.ICK "
        "UserStaticsReportTime",
        ' ');
    // Covers text far too long, dates at both ends of the calendar, a broken escape, integers at
    // their limits and floats that are not finite.
    const std::function<void(const std::string&)> garbage[] = {
        [](const std::string& key) { Settings::SetString(key, std::string(100000, '\xff')); },
        [](const std::string& key) { Settings::SetString(key, "0001-01-01 00:00:00"); },
        [](const std::string& key) { Settings::SetString(key, "9999-12-31 23:59:59"); },
        [](const std::string& key) { Settings::SetString(key, "%zz+GMT"); },
        [](const std::string& key) { Settings::SetInt(key, INT_MIN); },
        [](const std::string& key) { Settings::SetInt(key, INT_MAX); },
        [](const std::string& key) { Settings::SetFloat(key, std::numeric_limits<float>::quiet_NaN()); },
        [](const std::string& key) { Settings::SetFloat(key, -std::numeric_limits<float>::infinity()); },
    };
    for (const auto& store : garbage) {
        // Each kind of garbage gets a process of its own, so nothing initialised or repaired for
        // one can help the next. The text built inside is what comes back.
        const std::string seen = InAnotherProcess([&] {
            for (const std::string& key : keys) store(key);
            Platform::Init();
            StepSeconds(1);
            // Pausing runs the saving side as well, which must cope with the same damaged values.
            SetAppPaused(true);
            const float today = Profile::DailySessionTime();
            // A damaged install time counts as now, and a damaged day's total as a new day.
            return fmt::format("level {}, ids {}, installed {} days ago, {:.0f} s today", Profile::UserLv() > 0,
                               !Profile::UUID().empty() && !Profile::InstallTimeStr().empty(),
                               Profile::DaysAfterInstall(), today);
        });
        // One second means that no stored total, not even an infinite one, was added to the time
        // just stepped.
        EXPECT_EQ(seen, "level true, ids true, installed 0 days ago, 1 s today");
    }
}

TEST(ServicesProfile, AStoredLevelPastThirtyTwoBitsSwitchesNothingOn) {
    // The test bit plus a bit that an integer of the store cannot hold.
    const TemporaryFolder folder;
    sqlite3* made = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "settings.db").c_str(), &made), SQLITE_OK);
    // 4362076160 is 2^32 + 2^26. Cut down to 32 bits it would be exactly 2^26, a valid-looking
    // level with the test bit set, so it must be refused as a whole.
    EXPECT_EQ(sqlite3_exec(made,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings "
                           "VALUES ('Profile.userLv', 4362076160)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The direct connection is closed before Settings opens the same file.
    sqlite3_close(made);
    Settings::Open(folder.Path());
    Platform::Init();
    Step();
    EXPECT_FALSE(Profile::IsAdTest());
    EXPECT_EQ(Profile::UserLv(), Profile::DEFAULT_USER_LV);
    // The search includes inactive objects, so one created but switched off would be found too.
    EXPECT_FALSE(FindObject("AppiumServer", Inactive::Include));
    // Releases the database before the temporary folder is removed at the end of the scope.
    Settings::Close();
}

TEST(ServicesProfile, RemembersAnEarlierRun) {
    Settings::SetString("lastPlayed", "2025-06-14 08:00:00");
    Settings::SetString("InstallTime", "2025-06-12+23%3a00%3a00+GMT");
    Settings::SetString("CurrentVersion", "0.9");
    Platform::Init();
    EXPECT_FALSE(Platform::Info()->isFirstRun);
    // Calendar days are counted, not spans of 24 hours: from 23:00 on the 12th to noon on the 15th
    // is only two and a half days, yet the answer is 3.
    EXPECT_EQ(Profile::DaysAfterInstall(), 3);
    EXPECT_TRUE(Profile::IsVersionChanged());
    // The stored version is already the new one, while IsVersionChanged still answers for this
    // run.
    EXPECT_EQ(Settings::GetString("CurrentVersion"), Profile::CurrentVersion());
    SetAppPaused(true);
    EXPECT_EQ(Settings::GetString("lastPlayed"), "2025-06-15 12:00:00");
}

TEST(ServicesProfile, CountsEachSecondOfTheDayOnce) {
    Platform::Init();
    StepSeconds(10);
    // Reading the time must not count it twice: after 5 more seconds the total is 15, not 25.
    Profile::DailySessionTime();
    StepSeconds(5);
    EXPECT_NEAR(Profile::DailySessionTime(), 15, 0.1);
    EXPECT_EQ(Profile::FPS(), 60);
    // A new date starts a new total, so only the 2 s stepped after it remain.
    Calendar::Set(Calendar::Now() + std::chrono::days(1));
    StepSeconds(2);
    EXPECT_NEAR(Profile::DailySessionTime(), 2, 0.1);
}

TEST(ServicesProfile, TimesOneStageAndDrainsTheOldQueue) {
    Settings::SetString("TELVOLogQueue", "A|B|A|");
    Platform::Init();
    // One pass during Init takes out "A" at both its places and leaves "B" for later.
    EXPECT_EQ(Settings::GetString("TELVOLogQueue"), "B|");
    std::vector<TELVOValues> records;
    TELVOHelper::observer = [&](const std::string& event, const TELVOValues& values) {
        if (event == "clearinfo") records.push_back(values);
    };
    TELVOHelper::startStageEvent("S");
    StepSeconds(2);
    TELVOHelper::endStageEvent(false, 3);
    ExpectError("First,_call_startStageEvent");
    // A stage can be ended once only; the second call logs an error and adds no record.
    TELVOHelper::endStageEvent(true, 3);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][0].AsText() + records[0][2].AsText() + records[0][3].AsText(), "0S-1");
    // The fallback "?" tells an emptied queue from a missing key.
    EXPECT_EQ(Settings::GetString("TELVOLogQueue", "?"), "");
}

} // namespace dawdle::test
