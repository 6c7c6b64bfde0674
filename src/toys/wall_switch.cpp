#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A light switch that flips when a finger slides from the half it is on to the other.
class InterruttoreRompitratta : public Component {
public:
    Ref<Object> pernoCamera; ///< rolled by the sideways tilt
    float angolo = 0;        ///< degrees of roll per g
    Ref<Object> pulsante;    ///< the lever
    Ref<Object> posizioneOn, posizioneOff;
    bool acceso = false; ///< the light is on
    Curve curvaPulsante = Curve::EaseInOut();
    float velocitaPulsante = 0; ///< seconds that the lever's move takes
    SoundTakes suoni;
    std::vector<Ref<Renderer>> materiale; ///< the lamp: each gets its own "_Color", so nothing outlives the toy
    Color coloreSpento, coloreAcceso;     ///< off and on
    Ref<Text> scrittaPunti;               ///< shows the number of flips
    Ref<SoundSource> grilli;              ///< crickets, heard in the dark
    /// What only the dark shows, switched off while the light is on, where the lamp's colour hides it: the fireflies
    /// swing for ever, and drawn unseen they kept the whole room drawing anew in every frame.
    std::vector<Ref<Renderer>> soloAlBuio;

    void OnPressOnPosition() { canTurnOff = canTurnOff || acceso; }
    void OnPressOffPosition() { canTurnOn = canTurnOn || !acceso; }
    void OnRelease() { canTurnOn = canTurnOff = false; }
    void OnEnterOffPosition() {
        if (!canTurnOff) return;
        SpegniLuce();
        canTurnOff = false;
        canTurnOn = true;
    }
    void OnEnterOnPosition() {
        if (!canTurnOn) return;
        AccendiLuce();
        canTurnOff = true;
        canTurnOn = false;
    }
    void SpegniLuce() { Flip(false); }
    void AccendiLuce() { Flip(true); }
    void CancellaAzioni() { Tween::KillOf(pulsante); }

    void OnCreate() override { PaintLamp(); }
    void OnFrame() override;

private:
    void Flip(bool on);
    void PaintLamp();

    int punti = 0;
    bool canTurnOff = false, canTurnOn = false;
    Vec3 smoothAcceleration{0};
};

void InterruttoreRompitratta::OnFrame() {
    constexpr float kTiltRate = 8, kCricketVolume = 0.1f, kCricketRise = 0.05f;
    smoothAcceleration = Lerp(smoothAcceleration, Input::Acceleration(), Time::Delta() * kTiltRate);
    pernoCamera->SetLocalEuler({Vec2(pernoCamera->LocalEuler()), smoothAcceleration.x * angolo});
    if (!acceso && grilli->volume < kCricketVolume) grilli->volume += Time::Delta() * kCricketRise;
}

void InterruttoreRompitratta::Flip(bool on) {
    acceso = on;
    PaintLamp();
    if (on) grilli->volume = 0;
    CancellaAzioni();
    Tween::Move(pulsante, (on ? posizioneOn : posizioneOff)->Position(), velocitaPulsante).Easing(curvaPulsante);
    GestoreSuoni::Instance()->Play(suoni, on ? 1 : 0.9f, 0, 1, on ? 1 : 0);
    scrittaPunti->SetText(std::to_string(++punti));
    Box::Vibrate(8);
}

void InterruttoreRompitratta::PaintLamp() {
    for (const auto& part : materiale) part->properties.colors["_Color"] = acceso ? coloreAcceso : coloreSpento;
    for (const auto& part : soloAlBuio) part->SetEnabled(!acceso);
}

REGISTER_COMPONENT(InterruttoreRompitratta, pernoCamera, angolo, pulsante, posizioneOn, posizioneOff, acceso,
                   curvaPulsante, velocitaPulsante, suoni, materiale, coloreSpento, coloreAcceso, scrittaPunti, grilli,
                   soloAlBuio, OnPressOnPosition, OnPressOffPosition, OnRelease, OnEnterOnPosition, OnEnterOffPosition,
                   SpegniLuce, AccendiLuce, CancellaAzioni);

} // namespace dawdle
