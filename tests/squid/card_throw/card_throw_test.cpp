#include "squid/card_throw/card_throw.h"

#include "engine/content/resources.h"
#include "engine/device/device_calls.h"
#include "engine/ui/button.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Ref<Level_07_Controller> NewThrow() {
    return Instantiate(Resources::Template("squid_assetbundle/Run/squid_level_07"))->Get<Level_07_Controller>();
}

void Press(std::string_view button) {
    FindObject(button)->Get<Button>()->Click();
    Step();
}

TEST(CardThrow, TheNearerTheCardTheMoreTheGoldGrows) {
    struct Case {
        float distance;
        std::string shown;
    };
    for (const auto& [distance, shown] : {Case{0.2f, "X3"}, Case{0.5f, "X3"}, Case{0.56f, "X3"}, Case{1.7f, "X2.6"},
                                          Case{3.0f, "X2.1"}, Case{3.4f, "X2"}, Case{9, "X2"}}) {
        EXPECT_EQ(Level_07_Controller::TimesText(Level_07_Controller::TimesForDistance(distance)), shown) << distance;
    }
}

TEST(CardThrow, AHalfGoesToTheEvenGold) {
    EXPECT_EQ(Level_07_Controller::MultipliedGold(2.5f, 25), 62);
    EXPECT_EQ(Level_07_Controller::MultipliedGold(2.5f, 27), 68);
    EXPECT_EQ(Level_07_Controller::MultipliedGold(2.1f, 5), 10);
    EXPECT_EQ(Level_07_Controller::MultipliedGold(2.3f, 5), 12);
    EXPECT_EQ(Level_07_Controller::MultipliedGold(2.6f, 45), 117);
}

TEST(CardThrow, TheFirstAccountMustBeThrownAndALaterOneMayBeTaken) {
    auto cards = NewThrow();
    cards->onStartGame(true, 40, {});
    EXPECT_TRUE(FindObject("bt_freeplay") && !FindObject("BtRestart") && !FindObject("BtNoRestart"));
    Destroy(cards->object);
    Step();

    std::optional<int> gold;
    cards = NewThrow();
    cards->onStartGame(false, 40, [&](int taken) { gold = taken; });
    EXPECT_TRUE(!FindObject("bt_freeplay") && FindObject("BtRestart") && FindObject("BtNoRestart"));
    Press("BtNoRestart");
    EXPECT_EQ(gold, 40);
    EXPECT_FALSE(cards);
}

TEST(CardThrow, TheResultComesOnceAndTheGoldOnlyOnceTheCameraIsBack) {
    std::vector<int> paid;
    const auto cards = NewThrow();
    cards->onStartGame(false, 45, [&](int gold) { paid.push_back(gold); });
    TapAt({540, 900}); // before any swing: nothing
    Press("BtRestart");
    EXPECT_FALSE(FindObject("BtNoRestart") || FindObject("UI"));
    ASSERT_TRUE(StepUntil([&] { return cards->IsShowPlayPaperTip; }, 2));
    StepSeconds(1); // the far end of the swing
    TapAt({540, 900});
    EXPECT_FLOAT_EQ(cards->m_CurrentTimes, 2);
    EXPECT_EQ(FindObject("Paper_Red/times")->Get<Text>()->Shown(), "X2");
    ASSERT_TRUE(StepUntil([&] { return FindObject("bt_yestime") != nullptr; }, 8));
    EXPECT_EQ(FindObject("bt_yestime/glod")->Get<Text>()->Shown(), "90");
    Press("bt_yestime"); // the camera is still on its way back
    EXPECT_TRUE(paid.empty());
    StepSeconds(1);
    Press("bt_yestime");
    EXPECT_EQ(paid, std::vector{90});
    EXPECT_FALSE(cards);
}

TEST(CardThrow, ACardThatNeverLandsStillEndsTheThrow) {
    const auto cards = NewThrow();
    FindObject("Plane")->name = "floorboards"; // neither card can tell that it has come down
    cards->onStartGame(true, 10, {});
    Press("bt_freeplay");
    ASSERT_TRUE(StepUntil([&] { return cards->IsShowPlayPaperTip; }, 2));
    TapAt({540, 900});
    StepSeconds(cards->settleTime + 1.9f);
    EXPECT_FALSE(FindObject("bt_yestime"));
    StepSeconds(0.2f);
    EXPECT_TRUE(FindObject("bt_yestime"));
    EXPECT_NEAR((FindObject("Paper_Red")->Rotation() * kUp).y, -1, 0.01); // face up
}

TEST(CardThrow, OnlyWhatTheBlueCardMeetsFirstCounts) {
    // Dropped along the line of its swing, from right over the red card to clear of it. Over the red card it comes
    // down on it and reports nothing, even where it sinks through the red card's edge onto the table in one step: a
    // buzz then comes only from the red card's own landing after its hop. Clear of it, it lands on the table.
    for (const float distance : {0.f, 0.5f, 1.f, 1.4f, 1.8f, 2.2f, 2.6f, 3.f, 3.4f, 4.f}) {
        SCOPED_TRACE(distance);
        DeviceCalls::Clear();
        const auto cards = NewThrow();
        cards->onStartGame(true, 10, {});
        Press("bt_freeplay");
        ASSERT_TRUE(StepUntil([&] { return cards->IsShowPlayPaperTip; }, 2));
        Tween::PauseOf(cards); // the swing
        const auto red = FindObject("Paper_Red"), blue = FindObject("Paper_Blue");
        const Vec3 along = Normalized(Vec3{-6, 0, 3});
        blue->SetLocalPosition(Vec3{red->LocalPosition().x, 6, red->LocalPosition().z} + along * distance);
        TapAt({540, 900});
        EXPECT_NEAR(cards->BlueDistance(), distance, 0.05f);
        ASSERT_TRUE(StepUntil([] { return FindObject("bt_yestime") != nullptr; }, cards->settleTime + 3));
        const auto watcher = red->Get<RedCardController>();
        const int landings = watcher->isblueplay ? (watcher->islistergrond ? 0 : 1) : 1;
        EXPECT_EQ(DeviceCalls::Count("vibration"), landings) << (watcher->isblueplay ? "hit" : "missed");
        EXPECT_NEAR((red->Rotation() * kUp).y, -1, 0.01); // face up
        Destroy(cards->object);
        Step();
    }
}

} // namespace
} // namespace dawdle::test
