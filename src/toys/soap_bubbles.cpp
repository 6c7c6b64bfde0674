#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

/// A wobbling soap bubble, which dissolves under a finger and comes back below the screen.
class Bolla : public Component {
public:
    float velocitaAnimazione = 0; ///< of the wobble, in radians a second
    float treshold = 0;           ///< 0 is whole, 1 is dissolved
    int indice = 0;
    float tempoAnimazione = 0; ///< seconds to dissolve
    std::vector<Asset<SoundClip>> suoni;
    Event<> onPop;

    void OnCreate() override { _renderer = object->Get<Sprite>(); }

    void OnStart() override {
        col = object->Get<Collider2D>();
        scalaIniziale = object->LocalScale();
    }

    void OnFrame() override {
        const float wobble = std::sin(static_cast<float>(Time::Now()) * velocitaAnimazione) / 10;
        object->SetLocalScale(scalaIniziale * (1 + wobble));
        _renderer->properties.numbers["_Level"] = treshold;
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) continue;
            if (Physics2D::OverlapPoint(Vec2(Camera::Main()->ScreenToWorld(touch.position))) != col) continue;
            GestoreSuoni::Instance()->Play(RandomItem(suoni), 1, 0.1f);
            Scompari();
            Box::Vibrate(13);
        }
    }

    void Scompari() {
        col->SetEnabled(false);
        onPop.Raise();
        Tween::Between(this, 0.f, 1.f, tempoAnimazione, [this](float level) { updateValueExampleCallback(level); })
            .Easing(Ease::OutCirc)
            .OnComplete(this, [this] { Scomparsa(); });
    }

    void Scomparsa() {
        constexpr float kHalfWidth = 2.5f, kBelowScreen = -6;
        object->SetPosition({RandomFloat(-kHalfWidth, kHalfWidth), kBelowScreen, 0});
        col->SetEnabled(true);
        treshold = 0;
    }

    void updateValueExampleCallback(float val) { treshold = val; }

private:
    Ref<Collider2D> col;
    Ref<Sprite> _renderer;
    Vec3 scalaIniziale{1};
};

/// Lists the soap bubbles and the material that they share.
class Bolle : public Component {
public:
    Asset<Material> materialeBolle;
    std::vector<Ref<Object>> bolle;
};

/// The air around a soap bubble: sways it, keeps it near the middle, and sends it round again once it has floated off.
class SoapBreeze : public Component {
public:
    Ref<Bolla> bubble;
    Ref<Body2D> body;
    float strength = 0;
    float ceiling = 0; ///< the height at which it is out of sight

    void OnPhysicsStep() override {
        constexpr float kGustRate = 0.7f, kInward = 0.012f;
        const Vec2 at = body->Position();
        const float gust =
            std::sin(static_cast<float>(Time::Now()) * kGustRate + at.y + static_cast<float>(bubble->indice));
        body->AddForce({gust * strength - kInward * at.x * at.x * at.x, 0});
        if (at.y > ceiling && bubble->treshold == 0) bubble->Scomparsa();
    }
};

REGISTER_COMPONENT(Bolla, velocitaAnimazione, treshold, indice, tempoAnimazione, suoni, onPop);
REGISTER_COMPONENT(Bolle, materialeBolle, bolle);
REGISTER_COMPONENT(SoapBreeze, bubble, body, strength, ceiling);

} // namespace dawdle
