/*
 * Tests two ways of reusing objects: a pool that copies named templates from a mold, and a
 * recycler that hands its own objects out again. The fixture supplies the pool's settings and
 * three templates: an ordinary item, one that destroys itself when switched off, and one without
 * the component the pool needs. The tests follow an item from being handed out to being abandoned
 * and cleared, and check that the pool recovers when items or molds die outside its control.
 */
#include "platform/runtime/pool.h"

#include "engine/content/scenes.h"
#include "platform/runtime/object_recycler.h"
#include "support/made_content.h"

namespace dawdle {

/// An effect that is gone as soon as it is switched off.
class VanishingEffect : public QZRecycler {
public:
    // Runs on any switching off, also while the mold is being made, so the mold has to survive its
    // own hook.
    void OnDisable() override { Destroy(object); }
};
REGISTER_DERIVED(VanishingEffect, QZRecycler);

namespace {

class Pool : public testing::Test {
protected:
    void SetUp() override {
        // Items are looked up under this path in lower case: "Ball" and "BALL" both lead to
        // items/ball.
        test::ProvideDocument("QZPoolSetting", "pool", "prefabPath: items");
        test::ProvideTemplate("items/ball", "QZRecycler: {}");
        test::ProvideTemplate("items/spark", "VanishingEffect: {}");
        test::ProvideTemplate("items/plain", "name: plain");
    }
};

TEST_F(Pool, AlwaysHandsOutANewCopy) {
    const auto first = QZPool::GetItem<QZRecycler>("Ball");
    EXPECT_TRUE(first->object->ActiveInHierarchy() && QZPool::IsOccupied(first->object));
    QZPool::Abandon(first->object);
    EXPECT_EQ(first->State, RECYCLE_STATE::ABANDONED);
    EXPECT_FALSE(first->object->ActiveSelf());
    test::Step();
    // Abandoning hides the item at once, but it counts as prepared only after a step.
    EXPECT_EQ(first->State, RECYCLE_STATE::PREPARED);

    const auto second = QZPool::GetItem("BALL");
    // Although the first copy is ready again, a fresh one is made, named as this caller spelled
    // it.
    EXPECT_NE(second, first->object);
    EXPECT_EQ(second->name, "BALL");
    QZPool::WarmUpItem("Ball", 1);
    // The number is a total, not an addition. Two copies exist, so asking for 1 adds nothing and
    // asking for 4 adds Ball_0 and Ball_1, both inactive.
    QZPool::WarmUpItem("Ball", 4);
    const auto items = QZPool::GetUsingItems("ball");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3]->name, "Ball_1");
    EXPECT_FALSE(items[3]->ActiveSelf());

    QZPool::Clear();
    test::Step();
    EXPECT_FALSE(first || second || items[3] || QZPool::Contains("ball"));
}

TEST_F(Pool, SurvivesItemsAndMoldsThatDie) {
    const auto parent = Object::Create("parent");
    const auto spark = QZPool::GetItem("Spark", parent);
    QZPool::Abandon(spark);
    test::Step(2);
    // Abandoning switched the effect off, and its own hook then destroyed it.
    EXPECT_FALSE(spark);
    EXPECT_TRUE(QZPool::Contains("spark")) << "making the mold ran its hooks";
    EXPECT_TRUE(QZPool::GetUsingItems().empty());

    // The mold goes along with the parent. The pool must notice that and make a new one on the
    // next request.
    DestroyNow(parent);
    EXPECT_FALSE(QZPool::Contains("spark"));
    EXPECT_TRUE(QZPool::GetItem("Spark"));
    QZPool::Clear();
}

TEST_F(Pool, LeavesNothingBehindWhenItsSceneGoes) {
    test::ProvideTemplate("scenes/Board", "children: [{name: board}]");
    test::ProvideTemplate("scenes/Home", "children: [{name: home}]");
    // The second visit matters most: a pool still holding on to dead objects from the first would
    // fail to hand out items here.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(Scenes::LoadNow("Board"));
        const auto board = FindObject("board");
        const auto placed = QZPool::GetItem("Ball", board), loose = QZPool::GetItem("Ball");
        ASSERT_TRUE(placed && loose);
        Scenes::LoadNow("Home");
        test::Step();
        EXPECT_FALSE(board || placed || loose);
    }
}

TEST_F(Pool, ReportsAndRegistersNothingForUnusableTemplates) {
    // The errors are announced beforehand: a name without a template, a template without the
    // component, and an object that the pool never handed out.
    for (const char* text : {"items/ghost_is_not_located", "Can't_find_item_-_", "Can't_load_resource_-_Ghost",
                             "plain_has_not_'QZRecycler'", "stray_is_not_'QZRecycler'_item"}) {
        test::ExpectError(text);
    }
    EXPECT_FALSE(QZPool::GetItem("Ghost") || QZPool::GetMold("Ghost") || QZPool::GetItem("plain"));
    EXPECT_FALSE(QZPool::Contains("ghost") || QZPool::Contains("plain"));
    const auto stray = Object::Create("stray");
    QZPool::Abandon(stray);
    // A refused object is left as it was, still active.
    EXPECT_TRUE(stray->ActiveSelf());
}

TEST_F(Pool, TheRecyclerReusesAndGrows) {
    ObjectRecycler recycler(test::TemplateFrom("name: dot"), 2);
    std::vector<std::pair<int, int>> told;
    recycler.onObjectRecyclerChanged.Subscribe(Lifetime::Forever(),
                                               [&](int free, int all) { told.emplace_back(free, all); });
    const auto first = recycler.nextFree();
    recycler.freeObject(first);
    EXPECT_EQ(recycler.nextFree(), first);
    recycler.nextFree();
    recycler.nextFree();
    recycler.freeAll();
    // Each pair is free and total. Taking one, giving it back and taking two more ends at 0 of 2;
    // the next request grows the stock to 3. freeAll() hides the objects but announces nothing.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 3}}));
    EXPECT_FALSE(first->ActiveSelf());
}

} // namespace
} // namespace dawdle
