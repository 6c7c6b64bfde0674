#include "toys/singing_bowl.h"

#include <cmath>

#include "engine/content/resources.h"
#include "engine/input/inject.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(SingingBowl, TheBearingOfTheCentreRunsClockwiseFromForward) {
    // Seen from the touched point: the centre straight ahead is 0, to the right 90, behind 180, to the left 270.
    const std::pair<Vec3, float> cases[] = {
        {{0, 1, -2}, 0}, {{-2, 0, 0}, 90}, {{0, 3, 2}, 180}, {{2, 1, 0}, 270}, {{-1, 0, -1}, 45}, {{1, 0, -1}, 315},
    };
    for (const auto& [point, bearing] : cases) {
        EXPECT_NEAR(SingingBowl::Rilevamento(point, Vec3(0)), bearing, 1e-3f) << point.x << ", " << point.z;
    }
}

class Bowl : public ::testing::Test {
protected:
    void SetUp() override {
        toy = Instantiate(Resources::Template("Games/enterGame_songBo"));
        bowl = toy->Get<SingingBowl>();
        ASSERT_TRUE(bowl);
        Step();
    }
    /// Where on the screen the rim is, at a bearing of its centre.
    Vec2 Rim(float bearing) const {
        const Vec3 centre = bowl->collisore->Position();
        const float b = bearing * kDegToRad, r = 1.5f;
        return Vec2(bowl->teleCamera->WorldToScreen(centre - Vec3(std::sin(b), 0, std::cos(b)) * r));
    }

    Ref<Object> toy;
    Ref<SingingBowl> bowl;
};

TEST_F(Bowl, CirclingAcrossNorthAddsOnlyTheShortStep) {
    Inject::TouchDown(0, Rim(354));
    StepSeconds(0.4f);
    ASSERT_TRUE(bowl->toccato);
    EXPECT_NEAR(bowl->angolo, 354, 1);
    const float before = bowl->volume;
    Inject::TouchMove(0, Rim(6));
    Step();
    EXPECT_NEAR(bowl->angolo, 6, 1);
    EXPECT_NEAR(bowl->volume - before, 12 * bowl->modificatoreVolume, 0.01f) << "twelve degrees, not 348";

    // However fast the finger goes, the hum stops at full.
    for (int lap = 0; lap < 40; ++lap) {
        for (const float bearing : {120.f, 240.f, 0.f}) {
            Inject::TouchMove(0, Rim(bearing));
            Step();
        }
    }
    EXPECT_EQ(bowl->volume, 1);
    Inject::TouchUp(0);
    Step();
    EXPECT_FALSE(bowl->toccato);
}

TEST_F(Bowl, ASecondFingerDoesNotStartTheStrikeAgain) {
    // The second finger comes in the frame after the first one's landing, while that landing is still the news.
    Inject::TouchDown(0, Rim(0));
    Step();
    ASSERT_TRUE(bowl->toccato);
    const float held = bowl->timerInputGiu;
    Inject::TouchDown(1, Rim(90));
    StepSeconds(0.3f);
    EXPECT_FALSE(bowl->inputGiu);
    EXPECT_NEAR(bowl->mazza->LocalEuler().x, 340, 0.5f) << "the mallet struck once and is not lifted back";
    EXPECT_EQ(bowl->timerInputGiu, held) << "and the touch's clock is not started again";
    Inject::TouchUp(1);
    Inject::TouchUp(0);
    Step();
}

} // namespace
} // namespace dawdle::test
