/*
 * Drives two drawing toys from their templates with simulated fingers: one whose stroke glides on
 * after the finger has lifted, and one that paints each stroke together with its mirror image.
 * Strokes are counted as children of containerScie, two at a time for the mirror toy, so undo and
 * clear are checked by the container running empty. The mirror toy takes no strokes until its
 * intro has set canDraw.
 */
#include "toys/ink_strokes.h"

#include "engine/content/resources.h"
#include "engine/core/screen.h"
#include "engine/sprites/sprite.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

Vec2 OnScreen(Vec3 world) {
    return Vec2(Camera::Main()->WorldToScreen(world));
}

class InkStrokes : public testing::Test {
protected:
    void SetUp() override {
        ink = Instantiate(Resources::Template("Games/enterGame_maoBi"))->Get<SmoothInk>();
        Step();
    }

    Ref<SmoothInk> ink;
};

TEST_F(InkStrokes, ATapDrawsNothingAndAStrokeGlidesOnToWhereItWasLetGo) {
    TapAt(OnScreen({0, 0, 0}));
    Step(2);
    EXPECT_EQ(ink->containerScie->ChildCount(), 0);

    PressAt(OnScreen({-2, 0, 0}));
    SlideTo(OnScreen({-1.9f, 0, 0}));
    // The finger jumps about 4.4 units in one move and lifts at once, so the stroke is still well
    // short of (2, 2) when it is let go.
    SlideTo(OnScreen({2, 2, 0}));
    LiftFinger();
    const Ref<Object> stroke = ink->oldScia;
    ASSERT_TRUE(stroke);
    EXPECT_GT(Distance(Vec2(stroke->Position()), Vec2(2, 2)), 1.f);
    ASSERT_TRUE(StepUntil([&] { return Distance(Vec2(stroke->Position()), Vec2(2, 2)) <= 1; }, 2));
    EXPECT_FALSE(ink->sciaAttuale);
}

TEST_F(InkStrokes, UndoAndClearEndTheGlideOfTheStrokesTheyTakeAway) {
    // The second pass draws into the same container, so it also needs the first to have left
    // nothing behind.
    for (const bool clear : {false, true}) {
        PressAt(OnScreen({-2, -2, 0}));
        SlideTo(OnScreen({-1.9f, -2, 0}));
        SlideTo(OnScreen({2, 3, 0}));
        LiftFinger();
        ASSERT_TRUE(ink->oldScia);
        if (clear)
            ink->Cancella();
        else
            ink->Undo();
        Step();
        // The position is taken a frame after the stroke is removed and later compared exactly, so
        // the slightest further glide shows.
        const Vec3 brush = ink->pennello->Position();
        Step(10); // the glide would have moved the brush on, through a stroke that is gone
        EXPECT_EQ(ink->pennello->Position(), brush) << clear;
        EXPECT_EQ(ink->containerScie->ChildCount(), 0);
        EXPECT_FALSE(ink->pulsanteUndo->ActiveSelf());
        EXPECT_TRUE(ink->pulsanteCancella->ActiveSelf());
        ink->Undo(); // with nothing left to undo
    }
}

class MirrorPainting : public testing::Test {
protected:
    void SetUp() override {
        paint = Instantiate(Resources::Template("Games/enterGame_jingXiang"))->Get<MirrorPaint>();
        Step();
    }

    /// The screen point at which a finger draws at this point of the world.
    Vec2 FingerFor(Vec3 world) const {
        // The stroke appears to the upper left of the finger, 15% of the width across and 3% of
        // the height up. On a 1080 by 1920 screen the finger therefore goes 162 pixels right of
        // the point and 57.6 below it.
        const Vec2 size = Screen::Size();
        return paint->ToScreen(world) - Vec2(-0.15f * size.x, 0.03f * size.y);
    }

    /// Lets the intro draw its heart and hand over.
    void AfterIntro() const {
        ASSERT_TRUE(StepUntil([&] { return paint->canDraw; }, 6));
        Step();
    }

    Ref<MirrorPaint> paint;
};

TEST_F(MirrorPainting, TheIntroDrawsAHeartAndTouchesWaitForIt) {
    // These touches come before canDraw is set, so they must add nothing to the intro's two
    // trails.
    PressAt(FingerFor({2, 0, 0}));
    SlideTo(FingerFor({3, 0, 0}), 5);
    LiftFinger();
    EXPECT_EQ(paint->containerScie->ChildCount(), 2); // only the intro's pair
    ASSERT_TRUE(StepUntil([&] { return paint->canDraw; }, 6));
    EXPECT_EQ(paint->containerScie->ChildCount(), 2);
    EXPECT_GT(paint->sciaAttuale->Get<Trail>()->PointCount(), 20);
}

TEST_F(MirrorPainting, AStrokeIsMirroredAllAlongAndATapDrawsNothing) {
    AfterIntro();
    // The heart is cleared first so that the counts below start from 0.
    paint->Cancella();
    TapAt(FingerFor({2, 0, 0}));
    Step(2);
    EXPECT_EQ(paint->containerScie->ChildCount(), 0);

    PressAt(FingerFor({2, -1, 0}));
    for (const float y : {-0.5f, 0.f, 0.5f, 1.f}) {
        SlideTo(FingerFor({2, y, 0}));
        const Vec3 drawn = paint->sciaAttuale->Position();
        EXPECT_NEAR(drawn.x, 2, 0.02f);
        EXPECT_NEAR(drawn.y, y, 0.02f);
        // Only x changes sign, and the comparison is exact: both halves have to be moved in the
        // same frame, or the mirror would trail behind.
        EXPECT_EQ(paint->sciaAttualeMirror->Position(), Vec3(-drawn.x, drawn.y, drawn.z));
        EXPECT_NEAR(paint->bi->Position().x, drawn.x, 0.02f);
    }
    LiftFinger();
    EXPECT_EQ(paint->containerScie->ChildCount(), 2);
    // One undo has to take away both halves of the pair.
    paint->Undo();
    Step();
    EXPECT_EQ(paint->containerScie->ChildCount(), 0);
    paint->Undo(); // nothing left
}

TEST_F(MirrorPainting, TheDrawingSoundNeverLaysOverItself) {
    AfterIntro();
    StepSeconds(1);
    const float clip = paint->audioSource->clip->Length();
    PressAt(FingerFor({2, -2, 0}));
    SlideTo(FingerFor({2, -1.9f, 0}));
    EXPECT_FALSE(paint->canPlay);
    // At 60 frames a second this stops two frames short of the clip's length, so a clip of 1
    // second gives 58 steps. The 0.1 seconds that follow, 6 frames, carry past its end.
    SlideTo(FingerFor({2, 2, 0}), static_cast<int>(clip * 60) - 2);
    EXPECT_FALSE(paint->canPlay);
    StepSeconds(0.1f);
    EXPECT_TRUE(paint->canPlay);
    LiftFinger();
}

TEST_F(MirrorPainting, APressOnTheBoxsButtonsLeavesTheHint) {
    AfterIntro();
    Spawn(
        "use: ui/canvas\nchildren: [{name: MyGameUI_Home, position: [-460, 860], UiRect: {size: 160, touchable: "
        "true}}]");
    // The button's offset is measured from the middle of a 1080 by 1920 canvas: 540 - 460 = 80 and
    // 960 + 860 = 1820. The second tap lies clear of the button and does hide the hint.
    TapAt({80, 1820});
    EXPECT_TRUE(paint->ani->ActiveSelf());
    TapAt({540, 900});
    EXPECT_FALSE(paint->ani->ActiveSelf());
}

} // namespace
} // namespace dawdle::test
