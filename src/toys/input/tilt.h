#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/sprites/sprite.h"
#include "toys/common/motion.h"

namespace dawdle {

/// Tells a shake from a tilt, by how far the accelerometer strays from its own slow average.
struct ShakeFilter {
    float accelerometerUpdateInterval = 1.f / 60;
    float lowPassKernelWidthInSeconds = 1;
    float shakeDetectionThreshold = 2; ///< in g
    Vec3 lowPassValue{0};

    /// Starts the average at the present reading.
    void Reset();
    /// Call it once a frame. Never true on the web, which has no accelerometer.
    bool Shaken();
};

/// Raises one event in every frame of a shake, and another once it is over.
class ShakeTrigger : public Component, public ShakeFilter {
public:
    Event<> callbackShake, callbackFineShake;
    float tempoPrimaDiConsiderareConclusoLoShake = 0.7f; ///< the quiet real seconds that end a shake
    bool hasShaken = false;

    void Shake();
    void FineShake();

    void OnStart() override { Reset(); }
    void OnFrame() override;

private:
    float timerShake = 0;
};

/// Makes 3D gravity follow the tilt.
class AccelerometroGravita : public Component {
public:
    float modificatoreGravita = 0; ///< gravity per g

    void OnFrame() override;
};

/// The tilt wheel: tilting sets its speed, and a tap fades to its next picture.
class AccelerometroValore : public Component {
public:
    Ref<Rotazione> rotazioneScript;
    float velocitaLerp = 0;        ///< degrees a second per g of sideways tilt
    float startVelocity = 0;       ///< when level
    float velocitaTransizione = 0; ///< of the fade
    std::vector<Asset<Picture>> listaSprite;
    Ref<Sprite> forward, backward; ///< take turns to show the picture
    Event<> onChange;              ///< a fade begins

    int indiceSprite = 0;
    int indiceSpriteSuccessivo = 1;
    bool forwardAttivo = true;
    bool isFading = false;

    void CambiaSprite();

    void OnFrame() override;

private:
    Routine CrossFade();
};

} // namespace dawdle
