/*
 * Plays the glass bridge game through its rules: laying out rows of two panes, taking a pane, the
 * countdown, failing, revival and the win. FillTable replaces the level rows shared by the whole
 * program, so it has to run before NewGame reads them. A tap reaches checkResult as a pane's name,
 * a jump must land before the next is accepted, and the end comes back through the callbacks that
 * fill Outcome.
 */
#include "squid/glass_bridge/bridge_game.h"

#include "engine/content/resources.h"
#include "squid/glass_bridge/bridge_player.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

// A won of -1 means that no win was reported, since a win always brings gold here; lost counts the
// reports.
struct Outcome {
    int won = -1;
    int lost = 0;
};

// The callbacks hold the outcome by reference, so it must outlive the game. Tests that loop
// destroy the game before their Outcome goes out of scope.
Ref<BridgeGame> NewGame(int difficulty, Outcome& outcome) {
    const auto root = Instantiate(Resources::Template("squid_assetbundle/Games/squid_enterGame_boLiQiao"));
    const auto game = root->Get<BridgeGame>();
    game->initGameData(difficulty, [&outcome](int gold) { outcome.won = gold; }, [&outcome](int) { ++outcome.lost; });
    Step();
    return game;
}

// Gives six levels the same glass count and times. Their gold differs by id, 10 to 12 for id 1 and
// 20 to 22 for id 2, so a win shows which row was used.
void FillTable(int glass, int outTime = 5) {
    std::vector<Map_level5> rows;
    for (int id = 1; id <= 6; ++id) {
        rows.push_back({.id = id,
                        .level_glass = glass,
                        .level_time = 40,
                        .level_out_time = outTime,
                        .level_gold_min = 10 * id,
                        .level_gold_max = 10 * id + 2});
    }
    OrrinFramework::LoadConfigData::_Map_level5Manager.Fill(rows);
}

// Panes are numbered from 1 and paired by row: 1 with 2, 3 with 4. An odd number's partner is the
// next one, an even number's the one before.
int OtherPane(int holding) {
    return holding % 2 == 1 ? holding + 1 : holding - 1;
}

std::string Pane(int number) {
    return "glass_" + std::to_string(number);
}

TEST(GlassBridge, TheStageSetsTheRowsTheBridgesLengthAndThePace) {
    struct Case {
        int difficulty, levelGlass, rows;
        Vec3 endPlatform;
        float frameLength;
    };
    // The rows are the smaller of levelGlass and 4 + difficulty: 7 and 4 give 4, 8 and 13 give 8.
    // The frame grows by 0.22 a row, and difficulty 9 works although the table ends at six levels.
    for (const Case& c : {Case{0, 7, 4, {1.56f, -0.6f, 0}, 0.88f}, Case{1, 8, 5, {-3.59f, -0.6f, 0}, 1.1f},
                          Case{2, 6, 6, {-8.87f, -0.6f, 0}, 1.32f}, Case{9, 8, 8, {-19.29f, -0.6f, 0}, 1.76f}}) {
        FillTable(c.levelGlass);
        Outcome outcome;
        const auto game = NewGame(c.difficulty, outcome);
        EXPECT_EQ(game->glassLine, c.rows) << c.difficulty;
        EXPECT_EQ(game->endPlane->LocalPosition(), c.endPlatform) << c.difficulty;
        EXPECT_FLOAT_EQ(game->qiaoKuangs->LocalScale().z, c.frameLength);
        // The five seconds of level_out_time are spread over the rows and two more, then halved: 5
        // / 6 * 0.5 is about 0.42 for four rows.
        EXPECT_FLOAT_EQ(game->showResultAniTime, 5.f / static_cast<float>(c.rows + 2) * 0.5f);
        ASSERT_EQ(game->resultList.size(), static_cast<std::size_t>(c.rows));
        for (int r = 0; r < c.rows; ++r) {
            // Row r, counted from 0, owns panes 2r + 1 and 2r + 2, and exactly one of them is
            // recorded as holding.
            EXPECT_TRUE(game->resultList[r] == 2 * r + 1 || game->resultList[r] == 2 * r + 2);
        }
        int shown = 0;
        for (const auto& pane : game->glassArr) shown += pane->ActiveSelf();
        EXPECT_EQ(shown, 2 * c.rows);
        DestroyNow(game->object);
    }
}

TEST(GlassBridge, OnlyAPaneOfTheRowToCrossIsTakenAndNotWhileAJumpIsInTheAir) {
    FillTable(4);
    Outcome outcome;
    const auto game = NewGame(0, outcome);
    const int first = game->resultList[0];
    // A pane of the second row cannot be taken from the start, and an unknown name is ignored as
    // well.
    game->checkResult(Pane(game->resultList[1]));
    game->checkResult("glass_99");
    EXPECT_FALSE(game->isStartJump);

    game->checkResult(Pane(first));
    EXPECT_TRUE(game->isStartJump);
    StepSeconds(0.8f);
    EXPECT_TRUE(game->isCanPlay);
    // Taken again, it would stop the jump and leave the game waiting for a landing.
    game->checkResult(Pane(first));
    game->checkResult(Pane(OtherPane(first)));
    EXPECT_EQ(game->curWayIndex, 1);
    EXPECT_TRUE(game->hasBreakBoLis.empty());
    StepSeconds(0.3f);
    // By 1.1 seconds the jump has landed; only now does the row advance and the next tap count.
    EXPECT_EQ(game->curRow, 1);
    EXPECT_FALSE(game->isStartJump);

    game->checkResult(Pane(OtherPane(game->resultList[1])));
    EXPECT_EQ(game->hasBreakBoLis, std::vector<std::string>{Pane(OtherPane(game->resultList[1]))});
    EXPECT_EQ(game->curFailIndex, OtherPane(game->resultList[1]));
    EXPECT_FALSE(BridgeGame::isSuccess);
}

TEST(GlassBridge, AFallOffersARevivalOnlyWithMoreThanTwoSecondsLeft) {
    FillTable(4);
    // Whole seconds are compared: 3.5 counts as 3 and is enough, 2.99 counts as 2 and is not.
    for (const auto& [left, offered] : {std::pair{3.5f, true}, {2.99f, false}}) {
        Outcome outcome;
        const auto game = NewGame(0, outcome);
        game->timeCount->setTime(left);
        game->timeCount->startCount();
        game->showGameFail();
        EXPECT_EQ(game->timeCount->a, 0);
        StepSeconds(1.1f);
        // Where a revival is offered the loss is reported within 1.1 seconds; otherwise no report
        // has come by then.
        EXPECT_EQ(outcome.lost, offered ? 1 : 0) << left;
        DestroyNow(game->object);
    }
}

TEST(GlassBridge, TheCountdownTicksFromFiveAtMostFiveTimesAndFlashesAgainAfterARevival) {
    FillTable(4);
    Outcome outcome;
    const auto game = NewGame(0, outcome);
    Game05UIManage::Instance->ShowGameUI(true);
    game->game05GameUI->showTime(true);
    const auto count = game->timeCount;
    count->setTime(6.5f);
    count->startCount();
    ASSERT_TRUE(StepUntil([&] { return count->daoJiShiTimeCount == 1; }, 2));
    EXPECT_EQ(count->second, 5);
    EXPECT_TRUE(game->isShineDanger);
    EXPECT_TRUE(game->dangerousObj->object->ActiveSelf());
    StepSeconds(6);
    EXPECT_EQ(count->a, 0);
    // The ticks for 5, 4, 3, 2 and 1 use up the limit of five.
    EXPECT_EQ(count->daoJiShiTimeCount, 5);
    EXPECT_EQ(count->object->GetInChildren<Text>()->text, "00:00");

    // The flash is cleared by hand, or the check below would pass on what the first countdown left
    // behind.
    game->StopShineTween();
    game->isShineDanger = false;
    count->setTime(4);
    count->startCount();
    StepSeconds(2);
    EXPECT_TRUE(game->isShineDanger);
    // The tick count is not reset by a new countdown, so the flash returns without further ticks.
    EXPECT_EQ(count->daoJiShiTimeCount, 5);
}

TEST(GlassBridge, ARevivalOnTheLastRowShowsTheEndAndItsTapWins) {
    FillTable(4);
    Outcome outcome;
    const auto game = NewGame(0, outcome);
    game->resKuais.clear();
    // resultList counts panes from 1 and glassArr from 0, hence the - 1.
    for (const int holding : game->resultList) game->resKuais.push_back(game->glassArr[holding - 1]);
    // Three of the four rows are crossed, so the revival puts the player on the last one and the
    // end becomes reachable.
    game->curRow = game->curWayIndex = 3;
    game->IsGameOver = true;
    game->FuHuo();
    EXPECT_TRUE(game->endPos->ActiveSelf());
    EXPECT_EQ(game->curRow, 4);
    EXPECT_FALSE(game->IsGameOver);
    EXPECT_NEAR(game->curPlayer->Position().y, 0.186f, 1e-4f);

    // At the win every pane breaks but the one that broke before.
    game->hasBreakBoLis = {"glass_2"};
    game->jumpEndPos();
    StepSeconds(5);
    EXPECT_EQ(game->curBaoZaIndex, 4);
    // glass_2 is glassArr[1]; having broken before, it is passed over and its renderer stays as it
    // was, while its neighbour's is switched off.
    EXPECT_TRUE(game->glassArr[1]->Get<MeshRenderer>()->Enabled());
    EXPECT_FALSE(game->glassArr[0]->Get<MeshRenderer>()->Enabled());
    StepSeconds(8);
    EXPECT_GE(outcome.won, 10);
    EXPECT_LE(outcome.won, 12);
}

TEST(GlassBridge, InARunTheDisplayStaysWhileTheRulesWaitAndTheFirstTapTakesItDown) {
    Instantiate(Resources::Template("squid/common/run/display"));
    Step();
    const auto display = FindObject("Canvas/UI", Inactive::Include);
    // Hidden beforehand, so that the check below can only pass if starting the game brings the
    // display back.
    display->SetActive(false);
    const auto root = Instantiate(Resources::Template("squid_assetbundle/Games/squid_enterGame_boLiQiao"));
    root->Get<BridgeGame>()->initGameData(0, [](int) {}, [](int) {});
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_TRUE(FindObject("Round")->ActiveSelf());
    StepSeconds(1);
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_TRUE(FindObject("proess")->ActiveSelf());
    EXPECT_FALSE(Game05StartUI::Instance->IsFirst);
    ExpectError("there is no Java class"); // the start's report, without the publisher's services
    TapAt({270, 480});
    EXPECT_FALSE(display->ActiveSelf());
}

TEST(GlassBridge, ThePoolKeepsSixteenAndMakesWhatItLacks) {
    const auto pool = Object::Create("pool")->Add<GlassPool>();
    pool->prefab = Object::Create("pane");
    const auto fresh = pool->pop();
    // An empty pool makes a new pane from the prefab and does not hand out the prefab itself.
    EXPECT_NE(fresh, pool->prefab);
    for (int i = 0; i < 16; ++i) pool->push(Object::Create("spare"));
    const auto extra = Object::Create("extra");
    // Sixteen spares are already held, so this one is destroyed instead; the step lets that take
    // effect.
    pool->push(extra);
    Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(pool->listpool.size(), 16u);
    const auto first = pool->listpool.front();
    // Panes leave from the front, so the one that has waited longest is used first.
    EXPECT_EQ(pool->pop(), first);
}

} // namespace
} // namespace dawdle::test
