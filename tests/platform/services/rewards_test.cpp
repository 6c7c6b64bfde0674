/*
 * Tests for quests, daily rewards, promotions, gradual feature releases and image posts, run
 * against a clock that each test sets by hand. Rewards are checked by what the wallet holds
 * afterwards, so a reward paid twice shows up as a wrong count. Several of the modules keep their
 * state in globals such as timeType, schedules and fbInit, which a test must set before the call
 * that reads them.
 */
#include "engine/device/settings.h"
#include "engine/device/sharing.h"
#include "engine/render/texture.h"
#include "platform/runtime/platform.h"
#include "platform/services/boaster.h"
#include "platform/services/remoteconfig/data_model.h"
#include "platform/services/rewards/daily_reward.h"
#include "platform/services/rewards/promotion_planner.h"
#include "platform/services/rewards/quest.h"
#include "platform/services/wallet/wallet.h"
#include "support/support.h"

namespace dawdle::test {
using namespace Quillora;
using namespace std::chrono;

namespace {

/// A quest worth ten coins that tells whether it is tracked.
struct TenCoinQuest : Quest::Quest {
    int GroupIndex() const override { return 0; }
    int Index() const override { return 0; }
    std::string Title() const override { return ""; }
    std::string Description() const override { return ""; }
    std::string RewardItemName() const override { return "coin"; }
    int RewardCount() const override { return 10; }
    // Taken from the instance, so that the three quests of one test have different IDs.
    std::string ID() const override { return std::to_string(InstanceId()); }
    void BeginTracking() override { tracked = true; }
    void EndTracking() override { tracked = false; }
    bool tracked = false;
};

// Sets the clock to an hour of a day in June 2025; without an offset, local time equals UTC.
void SetJune(int day, int hour, hours utcOffset = {}) {
    Calendar::Set(sys_days(2025y / June / day) + hours(hour), utcOffset);
}

} // namespace

TEST(ServicesRewards, QuestsResumeAreAnnouncedInTurnAndPayOnce) {
    using Quest::QuestManager, Quest::STATE;
    Platform::Init();
    const auto manager = QuestManager::Instance();
    manager->ResetQuest();
    int announced = 0;
    QuestManager::OnAchievedQuest = [&](Ref<Quest::Quest>) -> Routine {
        ++announced;
        co_await Seconds(1);
    };
    std::vector<Ref<TenCoinQuest>> quests;
    for (int i = 0; i < 3; ++i) quests.push_back(manager->questObj->Add<TenCoinQuest>());
    QuestManager::Unregister(quests[0]);
    EXPECT_FALSE(quests[0]->tracked);
    QuestManager::Register(quests[0]);
    EXPECT_TRUE(quests[0]->tracked);

    for (const auto& quest : quests) quest->SetState(STATE::ACHIEVED);
    // Going back to ACHIEVED and on to REWARDED again must not pay twice: 300 coins at the start
    // plus 10 make 310.
    for (const STATE state : {STATE::REWARDED, STATE::ACHIEVED, STATE::REWARDED}) quests[0]->SetState(state);
    EXPECT_EQ(Wallet::GetItemCount("coin"), 310);
    EXPECT_EQ(QuestManager::AchievedCount(), 2);
    // Each announcement lasts a second, so after 1.5 seconds the second one is running and the
    // third still waits. The reset must drop that third one, which is why the count stays at 2.
    StepSeconds(1.5f);
    manager->ResetQuest();
    StepSeconds(2);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(QuestManager::Quests().empty());
}

TEST(ServicesRewards, TheDailyCycleFollowsTheCalendar) {
    using namespace DailyReward;
    timeType = TIME_TYPE::DAY_1;
    struct Visit {
        int day, hour;
        bool repeat;
        int reward;
    };
    // The calendar day counts, not the hours between visits: June 1 at 23:00 gives 1 and June 2 at
    // 8:00 gives 2. Skipped days still move the cycle on, and day 8 gives -1 unless the cycle
    // repeats.
    for (const Visit visit : {Visit{1, 23, false, 1},
                              {2, 8, false, 2},
                              {7, 8, false, 7},
                              {8, 8, false, -1},
                              {8, 9, true, 1},
                              {9, 1, true, 2}}) {
        SetJune(visit.day, visit.hour);
        isRepeatDailyReward = visit.repeat;
        EXPECT_EQ(GetRewardDay(), visit.reward) << "June " << visit.day;
        MarkTodayReward();
        EXPECT_EQ(HasRecivedReward(visit.reward), visit.reward > 0);
    }
    timeType = TIME_TYPE::HOUR_24;
    // The last reward was marked on June 9 at 1:00, so this is 23 hours later, one short of 24.
    SetJune(10, 0);
    EXPECT_FALSE(IsRewardDay());
    SetJune(14, 0);
    // Progressive counting goes on from the last reward taken, 2, whatever days were missed.
    isProgressive = true;
    EXPECT_EQ(GetRewardDay(), 3);
}

TEST(ServicesRewards, PromotionsKeepToTheirHoursAndUsersAndGiveOnce) {
    using namespace QZCommon::PromotionPlanner;
    Platform::Init();
    Plan plan;
    plan.type = "gift";
    plan.items = {{"booster_box"}};
    plan.begin = local_days(2025y / June / 10) + 20h;
    plan.end = local_days(2025y / June / 20) + 22h;
    plan.user = Plan::TargetUser::Existing;
    EXPECT_FALSE(plan.IsActive());
    plan.user = Plan::TargetUser::New;
    plan.repeat = Plan::Repeat::Daily;
    schedules = {plan};
    EXPECT_FALSE(CurrentGift());
    // The clock stood at noon, outside 20:00 to 22:00. June 29 is past the end date, yet the daily
    // plan opens by its hours.
    SetJune(29, 21);
    ASSERT_TRUE(CurrentGift());
    EXPECT_EQ(plan.EndsAfter(), 1h);
    plan.DeliverGift();
    EXPECT_FALSE(CurrentGift());
    EXPECT_EQ(Wallet::GetItemCount("rocket"), 1);
}

TEST(ServicesRewards, AFeatureReachesNewInstallsAtOnceAndOldOnesOnTheirDay) {
    Settings::SetString("DeviceUniqueId", "dddddddddd"); // sums to 1000
    SetJune(15, 20, 9h);
    Platform::Init();
    EXPECT_TRUE(IncrementalUpdate::IsActive("first", 7));
    // 1000 leaves 6 when divided by 7, and June 22 is six days after "second" is first asked
    // about.
    for (const int day : {16, 21, 22}) {
        SetJune(day, 20, 9h);
        EXPECT_EQ(IncrementalUpdate::IsActive("second", 7), day == 22);
    }
}

TEST(ServicesSharing, AnImagePostFailsUntilALinkAnswers) {
    using namespace SocialAPI::Boaster;
    const auto picture = std::make_shared<Texture>(2, 2);
    std::string results;
    const auto note = [&](bool posted) { results += posted ? '1' : '0'; };
    FacebookPostImage({picture, "score"}, "hi", note);
    Step(2);
    fbInit = true;
    FacebookPostImage({picture, "score"}, "hi", note);
    Step(5);
    EXPECT_EQ(results, "0");
    EXPECT_EQ(Sharing::prepared.png.substr(1, 3), "PNG");
    // The second post stays pending until this answer arrives, and then adds its 1.
    facebookComposerCompleted(true);
    Step();
    EXPECT_EQ(results, "01");
}

} // namespace dawdle::test
