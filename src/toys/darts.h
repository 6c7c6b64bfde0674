#pragma once

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/sprites/ribbon.h"

namespace dawdle {

/// A dart and its board: a quick upward flick throws the dart, its length and slant choosing where it lands.
class Freccette : public Component {
public:
    float velocita = 0.4f; ///< the flight's seconds to the board's middle height
    Ref<Object> freccetta, target;
    Curve curvaY = Curve::EaseInOut(); ///< the rise and fall of the flight
    Ref<Object> ombra;
    Ref<Object> sinistra, destra, sopra, sotto; ///< the edges of where a dart can land
    Vec3 posizioneIniziale{0};
    Quat rotazioneIniziale{};
    Vec3 posToccoIniziale{0};
    Vec2 deltaLancio{0};
    bool inputGiu = false, inputSu = false, inputOn = false;
    Vec3 inputPosition{0};
    Ref<Camera> teleCamera;
    LayerMask layerMask;
    float timerTocco = 0;
    bool toccato = false;
    bool isLaunching = false;
    SoundTakes applausi, lancio, conficcato;
    Ref<Trail> scia;

    void OnStart() override {
        posizioneIniziale = freccetta->Position();
        rotazioneIniziale = freccetta->Rotation();
    }
    void OnFrame() override;

    /// Where a flick of that length and slant lands.
    Vec3 LandingPoint(Vec2 flick) const;
    /// The flight's seconds to a landing point at that height.
    float FlightSeconds(float height) const;

private:
    Vec3 WorldPoint() const;
    Routine Lancia();
    void Conficcato();
};

} // namespace dawdle
