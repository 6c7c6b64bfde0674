#include "minigames/taShi/sushi_stack.h"

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

class SushiStack : public testing::Test {
protected:
    void SetUp() override {
        game = Instantiate(Resources::Template("Games/ab2_enterGame_taShi"))->Get<shouSi>();
        ASSERT_TRUE(StepUntil([this] { return bool(game->curDanGao); }));
    }

    /// Taps the screen above a point of the world.
    void DropAbove(float x) const {
        TapAt(Camera::Main()->WorldToScreen({x, 0, 0}));
        Step();
    }

    Ref<Object> Table() const { return game->object->Find("table"); }
    float TableTop() const { return Table()->Position().y + 0.35f; }

    Ref<shouSi> game;
};

TEST_F(SushiStack, APieceLandsOnlyOnceLetGoAndAtOnceIfItRestsOnThePileAlready) {
    // A pile grown up to where the pieces hang: the hanging one touches it, but holds on.
    const Ref<shuoSi_food> hanging = game->curDanGao;
    hanging->object->SetPosition({0, TableTop() + 0.9f, 0});
    Step(20);
    EXPECT_FALSE(hanging->isFinsh);
    EXPECT_EQ(game->curGameAllObjs.size(), 1u);
    EXPECT_EQ(game->curDanGao, hanging);

    // Let go, it lands where it is, and one new piece hangs.
    DropAbove(0);
    Step(2);
    EXPECT_TRUE(hanging->isFinsh);
    EXPECT_EQ(game->curDieNum, 1);
    Step(20);
    EXPECT_EQ(game->curGameAllObjs.size(), 2u);
    EXPECT_FALSE(game->curDanGao->isFinsh);
}

TEST_F(SushiStack, APieceThatMissesThePileLosesTheAttemptAndTheTableClears) {
    // Sent far past the board's edge, it falls by without touching anything.
    game->sideXVal = 19;
    TapAt({1, 960});
    Step();
    ASSERT_TRUE(StepUntil([this] { return game->isDie; }, 5));
    EXPECT_EQ(game->curDieNum, 0);
    EXPECT_FALSE(game->canControl);
    ASSERT_TRUE(StepUntil([this] { return game->attempts == 2; }, 2.5f));
    EXPECT_EQ(game->curGameAllObjs.size(), 1u);
    EXPECT_FALSE(game->isDie);
    EXPECT_TRUE(game->canControl);
}

TEST_F(SushiStack, ATapWhileAPieceFallsDoesNothing) {
    DropAbove(0);
    const Ref<shuoSi_food> falling = game->curDanGao;
    Step(3);
    DropAbove(3);
    Step(3);
    EXPECT_EQ(game->curGameAllObjs.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return falling->isFinsh; }, 5));
    EXPECT_NEAR(falling->object->Position().x, 0, 0.3f);
}

} // namespace
} // namespace dawdle::test
