/*
 * Runs the level 6 prefab and checks how its course is laid, how its pools reuse objects, and how
 * health and its display follow. Course lines are plain text handed to the level, which hangs the
 * items it lays under one node. The player and the screens are reached through their single
 * instances, so even the display test builds a level first.
 */
#include "engine/content/resources.h"
#include "squid/runner/fighters.h"
#include "squid/runner/running_man.h"
#include "squid/runner/screens.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Ref<RunningMan> NewLevel() {
    return Instantiate(Resources::Template("squid_assetbundle/Run/squid_level_06"))->Get<RunningMan>();
}

std::vector<Vec3> PlacesIn(const Ref<Object>& node) {
    std::vector<Vec3> places;
    for (const auto& item : node->Children()) places.push_back(item->LocalPosition());
    return places;
}

TEST(Runner, TheCourseIsLaidLineByLineUntilItsEnd) {
    const auto level = NewLevel();
    level->initItem({"-1", "1-1;3-2", "4", "0", "2-1"});
    EXPECT_EQ(level->item1list.size(), 1u);
    EXPECT_EQ(level->item2list.size(), 1u);
    EXPECT_EQ(level->item4list.size(), 1u);
    // Placed at 5 a line, then the node moves to 80 back, which is 5 on from where the level keeps it.
    EXPECT_EQ(PlacesIn(level->itemNode), (std::vector<Vec3>{{-4, 0, 90}, {4, 0, 90}, {0, 0, 95}}));
    EXPECT_EQ(level->itemNode->LocalPosition(), Vec3(0, 0, -80));
    EXPECT_NEAR(level->item1list[0]->Position().z, 10, 1e-4);
}

TEST(Runner, OddPairsPlaceNothingOrKeepThePoolsPlace) {
    const auto level = NewLevel();
    const Vec3 made = level->item1->Get<pool>()->goPrefabs->Position();
    level->initItem({"2-7", "5-1", "x-1;2", "-1"});
    ASSERT_EQ(level->item1list.size(), 1u);
    EXPECT_TRUE(level->item2list.empty() && level->item3list.empty());
    EXPECT_NEAR(level->item1list[0]->Position().z, made.z + 5, 1e-4);
}

TEST(Runner, APoolMakesCopiesUntilSomeWaitAndKeepsTen) {
    const auto level = NewLevel();
    const auto items = level->item3->Get<pool>();
    const auto first = items->pop(), second = items->pop();
    EXPECT_NE(first, second);
    std::vector<Ref<Object>> made;
    for (int count = 0; count < 11; ++count) made.push_back(items->pop());
    for (const auto& item : made) items->push(item);
    Step();
    EXPECT_EQ(items->listpool.size(), 10u);
    // Eleven went back and ten are kept, so the last is destroyed. The next pop gives the one
    // returned first.
    EXPECT_FALSE(made.back());
    EXPECT_EQ(items->pop(), made.front());
}

TEST(Runner, TheHealthBarAndItsLine) {
    NewLevel();
    Step();
    UIManage::Instance()->ShowGameUI(true);
    const auto screen = GameUI::Instance();
    screen->setHpBar(50, 20);
    EXPECT_EQ(screen->hpBar->Size(), Vec2(389, 80));
    EXPECT_EQ(screen->hpBarImage->color, Color(0, 1, 0, 1));
    // Width follows health, so 10 is a fifth of the 389 at 50. Below the target of 20 the bar is
    // red.
    screen->setHpBar(10, 20);
    EXPECT_NEAR(screen->hpBar->Size().x, 77.8, 1e-3);
    EXPECT_EQ(screen->hpBarImage->color, Color(1, 0, 0, 1));
    screen->setTargetLine(20);
    EXPECT_NEAR(screen->line->AnchoredPosition().x, -234.4, 1e-3);

    screen->showMinuHpText(-30);
    EXPECT_EQ(screen->minuHpText->Shown(), "-30");
    Step(50);
    // Starts the time over: the text lasts 50 steps after the latest call and goes on the next.
    screen->showMinuHpText(-10);
    Step(50);
    EXPECT_TRUE(screen->minuHpText->object->ActiveSelf());
    Step();
    EXPECT_FALSE(screen->minuHpText->object->ActiveSelf());
}

TEST(Runner, ItemsOnTheRoadChangeHealthWithinTheirBounds) {
    OrrinFramework::LoadConfigData::_Map_level6_obstacleManager.Fill({{1, 30}, {2, -30}, {3, -30}, {4, -15}, {5, -20}});
    const auto level = NewLevel();
    level->initGameData(1, {}, {});
    const auto player = Player::Instance();
    struct Case {
        int kind, before, after;
        bool taken;
    };
    // Kind 1 stops at 100 though 90 + 30 is 120, and kind 2 stops at 0. Kind 3 has the same -30,
    // but goes to -10 and stays on the road.
    for (const auto& [kind, before, after, taken] :
         {Case{1, 90, 100, true}, Case{2, 20, 0, true}, Case{3, 20, -10, false}}) {
        player->setCurHp(before);
        const auto item = Spawn(fmt::format(R"(
children: [{{tag: run_item_{}, SphereCollider3D: {{radius: 1, isTrigger: true}}}}]
)",
                                            kind));
        item->SetPosition(player->object->Position() + Vec3(0, 1, 0));
        StepSeconds(0.1f);
        EXPECT_EQ(player->getCurHp(), after) << kind;
        EXPECT_EQ(item->ActiveSelf(), !taken) << kind;
        Destroy(item);
        Step();
    }
    // The text shows the item's full amount, though health rose by just 10.
    EXPECT_EQ(GameUI::Instance()->addHpText->Shown(), "+30");
    OrrinFramework::LoadConfigData::_Map_level6_obstacleManager.Fill({});
}

} // namespace
} // namespace dawdle::test
