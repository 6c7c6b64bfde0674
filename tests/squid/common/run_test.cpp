/*
 * Follows a squid run from its saved record through its levels to the account screen, and checks
 * the ticket and two moving props. The record sits in Settings under "savekey" as JSON and has to
 * be written before the display starts, since that is when it is read. Levels report through
 * onResultCB, the buttons of the won and lost screens move the run on, and the finished pass is
 * settled by the account.
 */
#include "squid/common/run.h"

#include "engine/audio/sound_output.h"
#include "engine/content/resources.h"
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "squid/common/level_start.h"
#include "squid/common/props.h"
#include "squid/common/run_screens.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Ref<Object> Show(const std::string& name) {
    return Instantiate(Resources::Template("squid/common/run/" + name));
}

std::string WordsOn(std::string_view path) {
    return FindObject(path)->Get<Text>()->Shown();
}

// Joins the sibling indices of the active states, item by item. At progress 4 the string starts
// with four 1s and a 0; moving on turns that 0 into 1 and the next item into 0.
std::string ProgressStates() {
    std::string states;
    for (const auto& item : FindObject("proess")->Children()) {
        for (const auto& state : item->Children()) {
            if (state->ActiveSelf()) states += std::to_string(state->SiblingIndex());
        }
    }
    return states;
}

TEST(SquidRun, ResumesFromItsRecordAndSavesAFinishedPass) {
    Settings::SetString("savekey", R"({"m_GameDifficulty":2,"m_GameProessIndex":4,"m_PlayerHaveGoldCount":130})");
    const auto run = Show("display")->Get<SquidGameController>();
    Step();
    EXPECT_EQ(WordsOn("Round"), "Level 3");
    EXPECT_EQ(ProgressStates(), "1111043");
    run->onCurrentGameOverFunc();
    // The second call for the same level changes nothing, so progress moves one item, not two.
    run->onCurrentGameOverFunc();
    EXPECT_EQ(ProgressStates(), "1111103");

    run->m_CurrentTotalGoldCount += 5;
    run->onUpdateGoldCount(true);
    Step();
    // The label climbs to the new total over several frames: 132 after one step, 135 a few steps
    // later, while the total itself is 135 at once.
    EXPECT_EQ(WordsOn("goldparent/count"), "132");
    Step(5);
    EXPECT_EQ(WordsOn("goldparent/count"), "135");

    run->CompletePass(20);
    // The difficulty goes from 2 to 3, progress returns to 0, and the gold is 130 + 5 + 20 = 155.
    EXPECT_EQ(ZR::SaveData::FromJson(Settings::GetString("savekey")), (ZR::SaveData{3, 0, 155, true}));
}

// Starts a run with 40 gold at the given progress. The display is created inactive because
// playsLevels must be set before its components start.
Ref<SquidGameController> PlayRun(int progress) {
    Settings::SetString("savekey", ZR::SaveData{0, progress, 40, true}.ToJson());
    const auto run = InstantiateInactive(Resources::Template("squid/common/run/display"));
    run->Get<SquidGameController>()->playsLevels = true;
    run->SetActive(true);
    Step();
    return run->Get<SquidGameController>();
}

// Reports a result in the level's place. Instances carry the template's name with "(Clone)" added,
// which is how the level is found.
void EndLevel(std::string_view level, bool won, int gold) {
    FindObject(fmt::format("{}(Clone)", level))->Get<ZR::BaseBeHaviour>()->onResultCB(won, gold);
}

void Press(std::string_view button) {
    FindObject(button)->Get<Button>()->Click();
    Step();
}

TEST(SquidRun, PlaysItsLevelsInOrder) {
    const auto run = PlayRun(3);
    EXPECT_EQ(run->m_CurrentGameProessIndex, 3);
    ASSERT_TRUE(FindObject("squid_level_04(Clone)"));
    EndLevel("squid_level_04", true, 10);
    Press("won/again");
    EXPECT_FALSE(FindObject("squid_level_04(Clone)"));
    EXPECT_EQ(run->m_CurrentGameProessIndex, 4);
    EXPECT_TRUE(FindObject("squid_enterGame_boLiQiao(Clone)"));

    // A lost level is played again where it was.
    EndLevel("squid_enterGame_boLiQiao", false, 0);
    Press("lost/again");
    // Exactly one instance: the lost level has been removed and a new one made, without progress
    // moving.
    EXPECT_EQ(std::ranges::count(RootObjects(), "squid_enterGame_boLiQiao(Clone)", &Object::name), 1);
    EXPECT_EQ(run->m_CurrentGameProessIndex, 4);

    EndLevel("squid_enterGame_boLiQiao", true, 30);
    // The 40 gold from the record plus 10 and 30 won so far.
    EXPECT_EQ(run->m_CurrentTotalGoldCount, 80);
    Press("won/again");
    EXPECT_FALSE(FindObject("squid_enterGame_boLiQiao(Clone)"));
    EXPECT_EQ(run->m_CurrentGameProessIndex, 5);
    EndLevel("squid_level_06", true, 25);
    Press("won/again");

    // The pass is done, and its account shows what it brought.
    EXPECT_FALSE(FindObject("squid_level_06(Clone)"));
    EXPECT_EQ(run->m_CurrentGameProessIndex, 6);
    StepSeconds(1);
    // The account shows only this pass, 10 + 30 + 25 = 65, while the total below also holds the 40
    // from before.
    EXPECT_EQ(WordsOn("goldcount"), "65");
    EXPECT_EQ(run->m_CurrentTotalGoldCount, 105);
    // Nothing of the pass was saved on the way.
    EXPECT_EQ(ZR::SaveData::FromJson(Settings::GetString("savekey")).m_GameProessIndex, 3);
}

TEST(SquidRun, ARunLeftAtItsFreeThrowSettlesThePassOnReturn) {
    // The free throw saves the finished pass's index with the rest.
    const auto run = PlayRun(6);
    EXPECT_TRUE(FindObject("BtNextLevel"));
    run->onSetIsUseFreeTimes();
    EXPECT_EQ(ZR::SaveData::FromJson(Settings::GetString("savekey")), (ZR::SaveData{0, 6, 40, false}));
}

TEST(SquidRun, ADamagedRecordStartsAfresh) {
    // Empty, cut off, not an object, and one field of the wrong type. In the last the valid
    // difficulty of 2 is given up too: a record is taken whole or not at all.
    for (const auto* text : {"", "{", "[1]", R"({"m_GameDifficulty":2,"m_GameProessIndex":"x"})"}) {
        EXPECT_EQ(ZR::SaveData::FromJson(text), ZR::SaveData{}) << text;
    }
}

TEST(SquidRun, TheAccountScreenLeadsOn) {
    const auto screen = Show("account");
    bool wentOn = false;
    screen->Get<ResultAccountController>()->onInitResultAccountData(2, 45, [&] { wentOn = true; });
    StepSeconds(1);
    EXPECT_EQ(WordsOn("leveldes") + "/" + WordsOn("goldcount"), "关卡 2/45");
    EXPECT_NEAR(FindObject("figure")->LocalPosition().y, 0, 0.1);
    FindObject("BtNextLevel")->Get<Button>()->Click();
    Step();
    EXPECT_TRUE(wentOn && !screen);
}

TEST(SquidRun, TheTicketTakesNoTapUntilItHasArrived) {
    const auto ticket = Show("ticket");
    int starts = 0;
    ticket->Get<LevelStart>()->SetStart(4, [&] { ++starts; });
    // The ticket is still on its way, so this tap is lost and not kept for later. The one after
    // 1.5 seconds starts the level once, and the ticket removes itself.
    TapAt({500, 500});
    StepSeconds(1.5f);
    EXPECT_EQ(starts, 0);
    TapAt({500, 500});
    StepSeconds(0.6f);
    EXPECT_TRUE(starts == 1 && !ticket);
}

TEST(SquidProps, AGateRestsForEachOfItsTwoTimes) {
    const auto leaf = Spawn(R"(
ObstacleController:
  {m_ObstacleType: UpperAndLowerGates, m_UpperAndLowerGates_uptime: 3, m_UpperAndLowerGates_downtime: 1}
children: [{name: updown02}]
)")
                          ->Child(0);
    // Added up, the checks fall at 2.9, 3.25, 3.6, 4.4, 5.1 and 7.9 seconds. That fits three
    // seconds up, half a second of closing, one second down, half a second of opening and three
    // seconds up again.
    const std::pair<float, float> heightAfter[] = {{2.9f, 1}, {0.35f, 0.5f}, {0.35f, 0},
                                                   {0.8f, 0}, {0.7f, 1},     {2.8f, 1}};
    for (const auto& [seconds, height] : heightAfter) {
        StepSeconds(seconds);
        EXPECT_NEAR(leaf->LocalScale().y, height, 0.1);
    }
}

TEST(SquidProps, ABoxLandsOnlyOnce) {
    const auto scene = Spawn(R"(
children:
  - {name: ground, BoxCollider3D: {size: [9, 1, 9]}}
  - {position: [0, 2, 0], Body3D: {}, SphereCollider3D: {bounciness: 0.8}, CollierLister: {}}
)");
    StepSeconds(4);
    EXPECT_TRUE(scene->Child(1)->Get<ZR::CollierLister>()->IsGoIn);
    // With a bounciness of 0.8 the ball meets the ground several times in four seconds, yet the
    // sound is played for the first contact only.
    EXPECT_EQ(SoundOutput::Played().at("UI_box"), 1);
}

} // namespace
} // namespace dawdle::test
