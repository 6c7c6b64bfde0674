#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/particles.h"
#include "shell/box.h"

namespace dawdle {

/// A bar of the xylophone: a single finger that slides onto it plays its note once, with a burst of sparks.
class BottoneXilofono : public Component {
public:
    float pitch = 1;
    Asset<SoundClip> suono;
    Ref<Collider2D> myCollider; ///< the bar
    Ref<Particles> particella;  ///< the burst, moved to where the finger struck
    bool toccato = false;       ///< the finger is on the bar and has played it

    void Suona();
    void OnFrame() override;
};

void BottoneXilofono::OnFrame() {
    if (Input::TouchCount() != 1) return;
    const Touch touch = Input::TouchAt(0);
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->ScreenToWorld(touch.position);
    const bool onBar = Physics2D::OverlapPoint(Vec2(point)) == myCollider;
    if (onBar && !toccato) {
        toccato = true;
        if (particella) {
            particella->object->SetPosition({point.x, point.y, -2});
            particella->object->SetActive(true);
            particella->Play();
        }
        Suona();
    }
    if (!onBar) toccato = false;
    if (touch.Lifted()) toccato = false;
}

void BottoneXilofono::Suona() {
    constexpr int kVibrazione = 9;
    constexpr float kVolume = 0.7f;
    Box::Vibrate(kVibrazione);
    const Ref<GestoreSuoni> suoni = GestoreSuoni::Instance();
    suoni->Play(suono, pitch, 0, kVolume, 0);
    if (!suoni->canali.empty() && suoni->canali[0]->IsPlaying()) suoni->Play(suono, pitch, 0, kVolume, 1);
}

REGISTER_COMPONENT(BottoneXilofono, pitch, suono, myCollider, particella, toccato, Suona);

} // namespace dawdle
