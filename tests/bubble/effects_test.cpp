/*
 * Steps game time past short-lived effects and looping decorations and checks that each ends or
 * starts over when it should. The tests keep a handle to the effect, which reads as false once the
 * effect is gone, so nothing has to tell them of the end.
 */
#include "bubble/board/decorations.h"
#include "bubble/board/floating_numbers.h"
#include "bubble/drawn_board.h"

namespace dawdle::test {
namespace {

TEST(BubbleEffects, EachEndsByItself) {
    const std::pair<const char*, float> lifetimes[]{
        {"CopyCracker", 2},   {"WoodCrash", 1.2f}, {"PinataBubbleCrash", 2},  {"IronCrash", 1.2f},
        {"BallCrash", 2},     {"HoneyCrash", 2},   {"LadybugBubbleCrash", 2}, {"LoverDuckCrash", 2},
        {"LightningFull", 2}, {"BurningBig", 2},   {"BurningSmall", 2},       {"WaterBombPang", 1},
        {"LadybugBubble", 1}, {"PaintChange", 2},
    };
    for (const auto& [name, seconds] : lifetimes) {
        const auto effect = PlayBubbleEffect(name, {}, kZero);
        // Looks 0.1 s before the listed end and again 0.1 s after it: WoodCrash, at 1.2 s, must be
        // there at 1.1 s and gone at 1.3 s.
        StepSeconds(seconds - 0.1f);
        EXPECT_TRUE(effect) << name;
        StepSeconds(0.2f);
        EXPECT_FALSE(effect) << name;
    }
}

TEST(BubbleEffects, ASplashGoesWithItsBubble) {
    const auto bubble = BubbleHandler::Take({}, {.c = 31});
    bubble->StartRoutine(bubble->CoChangePaintBubble(0, {1, 3, 4}));
    Step();
    EXPECT_EQ(bubble->bubbleInfo.c, 41);
    const auto splash = bubble->object->Find("PaintChange");
    ASSERT_TRUE(splash);
    QZPool::Abandon(bubble->object);
    // One step is far short of the 2 s that PaintChange lasts by itself, so the splash must have
    // gone because its bubble did.
    Step();
    EXPECT_FALSE(splash);
}

TEST(BubbleEffects, ANumberRisesAndIsGone) {
    const auto number = TakeBubbleEffect<RemainPlusMinusHandler>("RemainPlusMinus", {}, {0, 3, 0});
    number->SetData(-2);
    EXPECT_EQ(number->text->Shown(), "- 2");
    StepSeconds(0.57f);
    EXPECT_NEAR(number->object->Position().y, 3.5f, 0.02f);
    StepSeconds(0.1f);
    EXPECT_FALSE(number);
}

TEST(BubbleEffects, DecorationsRunWhileActiveAndStartOver) {
    const auto root = Spawn(R"(
position: [0, 1]
BabyUpAndDown: {baby: "@baby"}
LineParticle: {particleList: ["@line"]}
children: [{name: baby}, {name: line, Sprite: {}}])");
    const auto line = root->Find("line");
    // The second round asks for the same starting places, so switching the object off and on has
    // to undo what the first 2.5 s moved.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FLOAT_EQ(root->Position().y, 9.5f);
        EXPECT_EQ(line->LocalPosition().x, 8);
        StepSeconds(2.5f);
        EXPECT_NEAR(root->Position().y, 1.2f, 0.02f);
        EXPECT_TRUE(Tween::AnyOf(line));
        root->SetActive(false);
        Step();
        EXPECT_EQ(Tween::LiveCount(), 0u);
        root->SetActive(true);
    }
}

} // namespace
} // namespace dawdle::test
