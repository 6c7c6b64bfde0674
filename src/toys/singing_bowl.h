#pragma once

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "shell/box.h"

namespace dawdle {

/// A singing bowl and its mallet: a quick tap strikes the bowl, and a finger held and circled round the rim makes it
/// hum, the louder the faster it goes; left alone the hum dies away.
class SingingBowl : public Component {
public:
    Ref<Camera> teleCamera;
    LayerMask layerMask;     ///< what a strike must hit: the bowl
    LayerMask layerMask2;    ///< what the rubbing finger is followed on
    Ref<Object> puntatore;   ///< put where the finger is
    Ref<Object> collisore;   ///< the bowl's centre
    Ref<Object> pernoMazza;  ///< turned about its upright axis to face the finger
    Ref<Object> mazza;       ///< tilted to strike
    float sogliaTap = 0.25f; ///< seconds: a shorter touch strikes, a longer one rubs
    float lerpSpeed = 8;
    float modificatoreVolume = 0.002f;   ///< hum gained per degree of travel round the rim
    float velocitaFadeOutVolume = 0.25f; ///< hum lost per second
    float volumeLerpSpeed = 3;
    Ref<SoundSource> suono;     ///< the hum, looping
    Ref<SoundSource> suonoDong; ///< the strike
    Asset<SoundClip> suonoDongClip;

    bool toccato = false;
    float timerInputGiu = 0;
    float angolo = 0, oldAngolo = 0;
    float volume = 0;
    bool inputGiu = false, inputSu = false, inputOn = false;
    Vec3 inputPosition{0};

    /// The bearing of the centre seen from the touched point, clockwise from world forward, in [0, 360).
    static float Rilevamento(Vec3 punto, Vec3 centro);

    void OnFrame() override;

private:
    void Strike();
    void Rub(float dt);
};

} // namespace dawdle
