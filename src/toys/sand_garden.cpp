#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/ribbon.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

/// A bed of sand to rake and to draw in, and a wave that washes it smooth.
class ZenGarden : public Component {
public:
    Ref<Object> rastrello, struttura;          ///< the rake and its frame
    std::array<Ref<Object>, 2> ditaObj;        ///< follow the two fingers that can draw
    Ref<Object> templateScia;                  ///< a finger's furrow
    LayerMask layerMaskRastrello{0};           ///< where a touch draws nothing
    LayerMask layerMaskBottoneCancellaOnda{0}; ///< the wave's button
    Ref<Object> ondaTrans;                     ///< the wave
    Ref<Sprite> onda;
    Ref<Object> ondaAlto, ondaBasso; ///< its high and low marks
    Curve ondaEntra = Curve::EaseInOut(), ondaEsci = Curve::EaseInOut();
    float tempoOndaEntra = 0, tempoOndaEsci = 0, tempoSu = 0; ///< seconds coming in, going out and staying
    std::array<Ref<Sprite>, 2> sassi;                         ///< the rocks as they show above the water
    SoundTakes suonoSabbia;
    Asset<SoundClip> suonoOnda;
    Vec3 incremento{0}; ///< sinks with every movement, so that new furrows lie over old ones
    bool isAnimating = false;

    /// Sends the wave.
    void Cancella();

    void OnStart() override;
    void OnFrame() override;

private:
    void Draw(int finger);
    void AdvanceDepth();
    Routine SandSound();
    Routine Wave();
    void FadeRocks(float alpha, float seconds);

    Vec3 rastrelloStartPosition{0}, strutturaStartPosition{0}, posizioneOld{0};
    std::array<Ref<Object>, 2> nuovaScia; ///< the furrow that each finger is drawing
    bool audioIsPlaying = false;
};

void ZenGarden::OnStart() {
    posizioneOld = rastrelloStartPosition = rastrello->Position();
    strutturaStartPosition = struttura->Position();
}

void ZenGarden::OnFrame() {
    if (rastrello->Position() != posizioneOld) {
        AdvanceDepth();
        posizioneOld = rastrello->Position();
    }
    Draw(0);
    Draw(1);
    if (Input::KeyPressed(Key::B)) Cancella();
}

// By finger, not by place in the list of touches: that changes under the second finger when the first lifts.
void ZenGarden::Draw(int finger) {
    const auto touch = Input::FindTouch(finger);
    Ref<Object>& furrow = nuovaScia[finger];
    if (!touch || touch->Lifted()) {
        if (furrow) std::exchange(furrow, {})->SetParent(object);
        return;
    }
    const Vec2 point = Camera::Main()->ScreenToWorld(touch->position);
    if (touch->phase == TouchPhase::Moved && furrow) {
        AdvanceDepth();
        ditaObj[finger]->SetPosition({point, incremento.z});
    }
    if (touch->phase != TouchPhase::Began) return;
    if (!Physics2D::OverlapPoint(point, layerMaskRastrello)) {
        ditaObj[finger]->SetPosition({point, incremento.z});
        furrow = Instantiate(templateScia, ditaObj[finger]->Position(), {}, ditaObj[finger]);
    } else if (finger == 0 && Physics2D::OverlapPoint(point, layerMaskBottoneCancellaOnda)) {
        Cancella();
    }
}

void ZenGarden::AdvanceDepth() {
    constexpr float kSinkRate = 0.2f;
    incremento.z -= kSinkRate * Time::Delta();
    if (!audioIsPlaying) StartRoutine(SandSound());
    rastrello->SetPosition({Vec2(rastrello->Position()), rastrelloStartPosition.z + incremento.z});
    struttura->SetPosition({Vec2(struttura->Position()), strutturaStartPosition.z + incremento.z});
}

Routine ZenGarden::SandSound() {
    audioIsPlaying = true;
    GestoreSuoni::Instance()->Play(suonoSabbia, 1, 0.2f);
    co_await Seconds(2);
    audioIsPlaying = false;
}

void ZenGarden::Cancella() {
    if (isAnimating) return;
    GestoreSuoni::Instance()->Play(suonoOnda, 1, 0.1f);
    Tween::KillOf(onda);
    onda->color.a = 1;
    StartRoutine(Wave());
}

Routine ZenGarden::Wave() {
    const float half = (tempoOndaEntra + tempoSu) / 2;
    isAnimating = true;
    Tween::LocalMoveY(ondaTrans, ondaAlto->Position().y, tempoOndaEntra).Easing(ondaEntra);
    co_await Seconds(half);
    FadeRocks(1, tempoOndaEntra / 2);
    co_await Seconds(half);

    for (const auto& furrow : FindAllWithTag("ScieSabbiose")) furrow->Get<Trail>()->Clear();
    Tween::LocalMoveY(ondaTrans, ondaBasso->Position().y, tempoOndaEsci).Easing(ondaEsci);
    Tween::Fade(onda, 0, tempoOndaEsci);
    FadeRocks(0, tempoOndaEsci / 2);
    co_await Seconds(tempoOndaEsci);
    isAnimating = false;
}

void ZenGarden::FadeRocks(float alpha, float seconds) {
    for (const auto& rock : sassi) Tween::Fade(rock, alpha, seconds);
}

REGISTER_COMPONENT(ZenGarden, rastrello, struttura, ditaObj, templateScia, layerMaskRastrello,
                   layerMaskBottoneCancellaOnda, ondaTrans, onda, ondaAlto, ondaBasso, ondaEntra, ondaEsci,
                   tempoOndaEntra, tempoOndaEsci, tempoSu, sassi, suonoSabbia, suonoOnda, incremento, isAnimating,
                   Cancella);

} // namespace dawdle
