/*
 * Checks a spawned Mirror in two ways: how its two angles advance frame by frame, and what its
 * effect material holds. The component keeps its angles in degrees while the material gets
 * radians, and EffectMaterial carries the current field values over when it is called.
 */
#include <gtest/gtest.h>

#include "support/support.h"
#include "toys/kaleidoscope.h"

namespace dawdle::test {
namespace {

TEST(Kaleidoscope, TheAnglesRunRoundAndStartAgainFromNothing) {
    const auto mirror = Spawn("Mirror: {velocitaOffset: 100, velocitaRoll: 90}")->Get<Mirror>();
    // Steps run at 60 a second, so 120 of them are 2 s, and 100 degrees a second gives 200.
    Step(120);
    EXPECT_NEAR(mirror->_offset, 200, 0.1f);
    EXPECT_NEAR(mirror->_roll, 180, 0.1f);
    Step(95);
    EXPECT_NEAR(mirror->_offset, 358.3f, 0.1f) << "from 0 to 360 in 3.6 s";
    Step(3);
    EXPECT_LT(mirror->_offset, 4) << "and round again";
    mirror->_roll = 359;
    // One step adds 90 / 60 = 1.5, so 359 would become 360.5. A modulo would leave 0.5, hence the
    // exact comparison with 0.
    Step();
    EXPECT_EQ(mirror->_roll, 0) << "past 360 it is set to 0, not brought round";
}

TEST(Kaleidoscope, TheMaterialCarriesTheWedgeTheAnglesAndTheMirror) {
    // Repeats of 0 and below must give the same full circle as 1, so a zero or negative count
    // never reaches the shader as a wedge.
    const struct {
        int repeat;
        float divisor;
    } wedges[] = {{6, glm::two_pi<float>() / 6},
                  {1, glm::two_pi<float>()},
                  {0, glm::two_pi<float>()},
                  {-3, glm::two_pi<float>()}};
    for (const auto& [repeat, divisor] : wedges) {
        const auto mirror = Spawn("Mirror: {_offset: 90, _roll: 180}")->Get<Mirror>();
        mirror->_repeat = repeat;
        const Material* material = mirror->EffectMaterial();
        ASSERT_TRUE(material);
        EXPECT_EQ(material->shader, "kaleidoscope");
        EXPECT_FLOAT_EQ(material->Number("_Divisor"), divisor) << repeat;
        EXPECT_FLOAT_EQ(material->Number("_Offset"), glm::half_pi<float>());
        EXPECT_FLOAT_EQ(material->Number("_Roll"), glm::pi<float>());
    }
    const auto mirror = Spawn("Mirror: {_symmetry: true}")->Get<Mirror>();
    const auto other = Spawn("Mirror: {_symmetry: false}")->Get<Mirror>();
    const auto mirrored = [](const Material* material) {
        // Asking for exactly one match also catches a keyword that is added again on a later call.
        return std::ranges::count(material->keywords, std::string("SYMMETRY_ON")) == 1;
    };
    EXPECT_TRUE(mirrored(mirror->EffectMaterial()));
    EXPECT_FALSE(mirrored(other->EffectMaterial())) << "each has its own material";
    mirror->_symmetry = false;
    EXPECT_FALSE(mirrored(mirror->EffectMaterial()));
    EXPECT_NE(mirror->EffectMaterial(), other->EffectMaterial());
}

} // namespace
} // namespace dawdle::test
