#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "shell/box.h"

namespace dawdle {

/// A scale that weighs fingers: while one is on it, its dial turns an eighth for each on the screen.
class Bilancia : public Component {
public:
    Ref<Collider2D> myCollider2D;
    Ref<Object> ruota;  ///< the dial
    float velocita = 0; ///< how fast it follows
    SoundTakes suono;
    int tocchi = 0; ///< fingers counted

    void OnFrame() override;

private:
    float realZ = 0;
};

void Bilancia::OnFrame() {
    constexpr int kMarks = 8;
    const int fingers = Input::TouchCount();
    if (fingers == 0 || fingers >= kMarks) {
        tocchi = 0;
    } else {
        for (const Touch& touch : Input::Touches()) {
            if (Physics2D::OverlapPoint(Camera::Main()->ScreenToWorld(touch.position)) != myCollider2D) continue;
            tocchi = fingers;
            if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) continue;
            Box::Vibrate(5);
            GestoreSuoni::Instance()->Play(suono, 1, 0.08f, 1, 0, true);
        }
    }
    const float desiredZ = tocchi * (360.f / kMarks);
    realZ = Lerp(realZ, desiredZ, Time::Delta() * velocita);
    ruota->SetLocalEuler({Vec2(ruota->LocalEuler()), realZ});
}

REGISTER_COMPONENT(Bilancia, myCollider2D, ruota, velocita, suono, tocchi);

} // namespace dawdle
