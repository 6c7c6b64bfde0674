/*
 * Runs particle effects and trails through simulated time and checks how many particles or points
 * are left, and whether an effect counts as alive. The trail test also draws frames, to see where
 * ink really shows.
 */
#include "engine/render/display.h"
#include "engine/sprites/particles.h"
#include "engine/sprites/ribbon.h"
#include "support/support.h"

namespace dawdle {
namespace {

using namespace test;

TEST(Particles, ARunReleasesItsRateAndBurstsOnceAndLivesWhileAChildDoes) {
    const auto effect = Spawn(R"(
Particles: {duration: 1, rate: 20.5, bursts: [{count: 5}, {count: 7, time: 0.5}], life: 2}
children: [{Particles: {bursts: {count: 1}, life: 4}}]
)")
                            ->Get<Particles>();
    EXPECT_TRUE(effect->IsAlive());
    StepSeconds(1.5f);
    // A rate of 20.5 over one second releases 20 whole particles, and the bursts add 5 and 7. None
    // has yet reached its life of 2.
    EXPECT_EQ(effect->Count(), 32);
    EXPECT_FALSE(effect->IsPlaying());
    StepSeconds(2);
    EXPECT_EQ(effect->Count(), 0);
    // At 3.5 seconds the effect's own particles are gone, but the child's lives until 4 and keeps
    // the whole effect alive.
    EXPECT_TRUE(effect->IsAlive());
    StepSeconds(1);
    EXPECT_FALSE(effect->IsAlive());
}

TEST(Particles, APrewarmedLoopStartsFullAndLeavesTheGamesLuckAlone) {
    SeedRandom(5);
    const auto luck = RandomBits();
    SeedRandom(5);
    const auto snow = Spawn("Particles: {loop: true, prewarm: true, rate: 10, life: 3}")->Get<Particles>();
    Step();
    EXPECT_NEAR(snow->Count(), 30, 1);
    // Seeded alike, the generator must give the same bits as before, although particles were
    // released in between.
    EXPECT_EQ(RandomBits(), luck);
    snow->Stop();
    StepSeconds(3.1f);
    EXPECT_FALSE(snow->IsAlive());
}

TEST(Trail, ExpiresUnlessItLastsForEverAndLeavesAGapWhileNotEmitting) {
    Display display({.width = 108, .height = 192, .offscreen = true});
    Spawn("Camera: {orthographicSize: 9.6, background: black}\nposition: [0, 0, -10]");
    const auto pen = Spawn("Trail: {time: 0, width: 0.6}\nTrail#2: {time: 0.2, color: clear}\nposition: [-4, 0]");
    const auto lasting = pen->GetAll<Trail>()[0], brief = pen->GetAll<Trail>()[1];
    for (int x = -4; x <= 4; ++x) {
        // Only the stop at x = 0 is without ink, which must part the line there while both sides
        // stay.
        lasting->emitting = x != 0;
        pen->SetLocalX(static_cast<float>(x));
        Step();
    }
    StepSeconds(1);
    EXPECT_EQ(brief->PointCount(), 1);
    // Column 54 is x = 0 at ten pixels to the unit. The brief trail is clear, so only the lasting
    // one can count as ink.
    const auto inked = [&](int x) {
        display.Draw();
        return display.Capture().At(54 + 10 * x, 96).r > 200;
    };
    EXPECT_TRUE(inked(-3));
    EXPECT_FALSE(inked(0));
    EXPECT_TRUE(inked(3));
    lasting->Clear();
    Step();
    EXPECT_FALSE(inked(3));
}

} // namespace
} // namespace dawdle
