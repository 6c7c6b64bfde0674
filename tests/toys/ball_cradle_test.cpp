#include <cmath>

#include "engine/content/resources.h"
#include "engine/physics2d/body2d.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

// The cradle's balls hang a hair apart with full bounce and nothing to brake them, so that the knock of the ball let
// go passes down the row: as many fly out at the other end as were lifted, and the rest hardly stir.
TEST(BallCradle, AsManyBallsFlyOutAsWereLetGo) {
    for (const int lifted : {1, 2}) {
        const Ref<Object> toy = Instantiate(Resources::Template("Games/ab1_enterGame_baiQiu"));
        std::vector<Ref<Object>> balls;
        for (int n = 1; n <= 5; ++n) balls.push_back(toy->FindDeep("ball" + std::to_string(n)));
        StepSeconds(0.1f);
        std::vector<float> rest;
        for (const auto& ball : balls) rest.push_back(ball->Position().x);
        // Swung out on their strings from the pivots above, as far as the frame's post lets the end ball go.
        const float length = 2.8f, angle = 18 * kDegToRad;
        for (int i = 0; i < lifted; ++i) {
            const Vec3 at = balls[i]->Position();
            balls[i]->SetPosition({at.x - length * std::sin(angle), at.y + length * (1 - std::cos(angle)), at.z});
            balls[i]->SetEuler({0, 0, -18});
        }
        // Down, the knock, and the far side's climb: the far balls reach about the same height.
        float highest = -100, middleMost = 0;
        for (int step = 0; step < 120; ++step) {
            Step();
            highest = std::max(highest, balls[4 - lifted + 1]->Position().y);
            for (int i = lifted; i < 5 - lifted; ++i)
                middleMost = std::max(middleMost, std::abs(balls[i]->Position().x - rest[i]));
        }
        const float restY = -0.4f;
        EXPECT_GT(highest, restY + length * (1 - std::cos(angle)) * 0.8f) << lifted << " lifted";
        EXPECT_LT(middleMost, 0.03f) << lifted << " lifted";
        Destroy(toy);
        Step();
    }
}

} // namespace
} // namespace dawdle::test
