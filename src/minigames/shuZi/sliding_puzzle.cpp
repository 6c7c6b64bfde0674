#include <array>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// The sliding puzzle's frame, whose eyes glance to the side and back, over and over, while the player slides the
/// tiles. The eyes stand at y 5.08 in their parent.
class enterGame_shuZi : public Component {
public:
    Ref<Object> leftEye, rightEye;
    TweenList allTweens;

    void OnEnable() override;
    void OnDestroy() override { allTweens.KillAll(); }

private:
    struct Glance {
        float left, right, seconds;
    };
    static constexpr std::array<Glance, 6> kGlances{{
        {-2.21f, -0.91f, 0.5f},
        {-2.03f, -0.67f, 0.8f},
        {-2.03f, -0.67f, 2},
        {-2.1f, -0.81f, 0.5f},
        {-2.03f, -0.67f, 0.7f},
        {-2.03f, -0.67f, 1},
    }};

    void Glancing(Ref<Object> eye, bool left);

    bool started = false;
};

void enterGame_shuZi::OnEnable() {
    if (started) return;
    started = true;
    Glancing(leftEye, true);
    Glancing(rightEye, false);
}

void enterGame_shuZi::Glancing(Ref<Object> eye, bool left) {
    if (!eye) return;
    Vec3 at = eye->LocalPosition();
    eye->SetLocalPosition({at.x, 5.08f, 0});
    const Tween sequence = Tween::Sequence(allTweens);
    for (const Glance& glance : kGlances) {
        sequence.Append(Tween::LocalMoveX(eye, left ? glance.left : glance.right, glance.seconds));
    }
    sequence.Loops(Tween::kForever);
}

REGISTER_COMPONENT(enterGame_shuZi, leftEye, rightEye);

} // namespace dawdle
