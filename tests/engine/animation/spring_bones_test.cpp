#include "engine/animation/spring_bones.h"

#include <gmock/gmock.h>

#include "support/support.h"

namespace dawdle::test {
namespace {

/// A branch of two bones that reaches out sideways from its trunk.
Ref<SpringBones> Branch() {
    const Ref<Object> tree = Spawn(R"(
SpringBones: {bones: ["@base", "@base/tip"], strength: 10, stiffness: 40, damping: 8}
children:
  - name: base
    rotation: [0, 0, -90]
    children: [{name: tip, position: [0, 1, 0]}]
)");
    return tree->Get<SpringBones>();
}

Vec3 TipEnd(const Ref<SpringBones>& springs) {
    const Ref<Object> tip = springs->object->FindDeep("tip");
    return tip->Position() + tip->Up();
}

TEST(SpringBones, ACrossForceLeansTheChainAndItSpringsBackWhenItGoes) {
    const auto springs = Branch();
    Step();
    const Vec3 rest = TipEnd(springs);
    EXPECT_NEAR(rest.x, 2, 1e-3f);

    springs->force = {0, -1, 0};
    StepSeconds(3);
    const Vec3 bent = TipEnd(springs);
    EXPECT_LT(bent.y, rest.y - 0.2f);
    EXPECT_GT(springs->Lean(1), 5);
    // Settled: a further second moves it no more.
    StepSeconds(1);
    EXPECT_NEAR(Distance(TipEnd(springs), bent), 0, 1e-3f);

    springs->force = {0, 0, 0};
    StepSeconds(4);
    EXPECT_NEAR(Distance(TipEnd(springs), rest), 0, 1e-2f);
}

TEST(SpringBones, APushAlongTheBonesLeansNothingAndAKickSwingsBothWays) {
    const auto springs = Branch();
    springs->force = {5, 0, 0};
    StepSeconds(1);
    EXPECT_NEAR(springs->Lean(0), 0, 1e-3f);
    EXPECT_NEAR(TipEnd(springs).y, 0, 1e-3f);

    // One frame of a strong upward push: the branch flies up, swings back below rest, and settles.
    springs->force = {0, 200, 0};
    Step();
    springs->force = {0, 0, 0};
    float highest = -1, lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        highest = std::max(highest, TipEnd(springs).y);
        lowest = std::min(lowest, TipEnd(springs).y);
    }
    EXPECT_GT(highest, 0.2f);
    EXPECT_LT(lowest, -0.02f);
    EXPECT_LT(springs->Lean(0), springs->maxLean + 1e-3f);
    StepSeconds(4);
    EXPECT_NEAR(TipEnd(springs).y, 0, 1e-2f);
}

} // namespace
} // namespace dawdle::test
