#include <map>

#include "engine/game_kit.h"
#include "shell/box.h"
#include "toys/input/drag.h"

namespace dawdle {

/// Squashes the ball that a finger carries, and lets it spring back round when let go.
class SqueezeUnderFinger : public Component {
public:
    Ref<DragRigidbody3D> dragger;
    Vec3 squash{1.2f, 0.8f, 1.2f}; ///< the held ball's shape, as a scale
    float stiffness = 260;         ///< of the spring that brings it back
    float damping = 9;
    SoundTakes suonoStretta; ///< a squeeze
    std::vector<Ref<Object>> balls;

    void OnFrame() override {
        const Ref<Body3D> held = dragger ? dragger->myRigid : Ref<Body3D>();
        if (held && held != lastHeld) {
            GestoreSuoni::Instance()->Play(suonoStretta, 1, 0.08f, 0.8f, 1);
            Box::Vibrate(5);
        }
        lastHeld = held;
        const float t = Time::Delta();
        for (const auto& ball : balls) {
            if (!ball) continue;
            const Ref<Object> look = ball->ChildCount() > 0 ? ball->Child(0) : ball;
            Spring& spring = springs[look.get()];
            const Vec3 goal = held && held->object == ball ? squash : Vec3(1);
            spring.speed += ((goal - look->LocalScale()) * stiffness - spring.speed * damping) * t;
            look->SetLocalScale(look->LocalScale() + spring.speed * t);
        }
    }

private:
    struct Spring {
        Vec3 speed{0};
    };

    Ref<Body3D> lastHeld;
    std::map<const Object*, Spring> springs;
};

REGISTER_COMPONENT(SqueezeUnderFinger, dragger, squash, stiffness, damping, suonoStretta, balls);

} // namespace dawdle
