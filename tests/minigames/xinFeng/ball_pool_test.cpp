#include "engine/content/resources.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

TEST(BallPool, TheHeldBallLiftsOverItsShadowAndPushesItsNeighboursAside) {
    const Ref<Object> game = Instantiate(Resources::Template("Games/ab3_enterGame_xinFeng"));
    Step();
    const Ref<Object> balls = game->FindDeep("qius");
    const Ref<Object> shadow = balls->Find("shadow");
    ASSERT_FALSE(shadow->ActiveSelf());

    // Whichever ball lies on top at the press is picked up, and rises over the rest with its shadow right under it.
    PressAt(Vec2(balls->Find("qiu5")->Position()));
    StepSeconds(0.3f);
    const Ref<Object> held = balls->Child(balls->ChildCount() - 1);
    ASSERT_NE(held, shadow);
    EXPECT_EQ(held->name.find("targetQiu_"), std::string::npos);
    EXPECT_GT(held->LocalScale().x, 1.1f);
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_EQ(shadow->SiblingIndex(), held->SiblingIndex() - 1);

    // Dragged through the crowd, it keeps every other ball out of its way, but for the target at the bottom.
    const Ref<Object> target = balls->Child(0);
    ASSERT_NE(target->name.find("targetQiu_"), std::string::npos);
    target->SetPosition({560, 720, 0});
    SlideTo({540, 700}, 20);
    Step(2);
    EXPECT_NEAR(held->Position().x, 540, 0.01f);
    EXPECT_GT(shadow->Position().x, held->Position().x);
    EXPECT_LT(shadow->Position().y, held->Position().y);
    int near = 0;
    for (const Ref<Object>& ball : balls->Children()) {
        if (ball == held || ball == shadow || !ball->ActiveSelf() || ball == balls->Child(0)) continue;
        const float distance = Length(Vec2(ball->Position()) - Vec2(held->Position()));
        EXPECT_GE(distance, 139.9f) << ball->name;
        near += distance < 150;
    }
    EXPECT_GE(near, 3) << "the ones it met lie round it";
    EXPECT_EQ(Vec2(target->Position()), Vec2(560, 720));

    // Let go, it settles on top of the others and its shadow goes.
    LiftFinger();
    StepSeconds(0.4f);
    EXPECT_FALSE(shadow->ActiveSelf());
    EXPECT_NEAR(held->LocalScale().x, 1, 0.001f);
    EXPECT_EQ(balls->Child(balls->ChildCount() - 1), held);
}

} // namespace
} // namespace dawdle::test
