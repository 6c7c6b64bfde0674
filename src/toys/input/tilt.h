#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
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

/// Raises one event in every frame of a shake, and another once it is over; `callbackInizioShake` comes once, in its
/// first frame.
class ShakeTrigger : public Component, public ShakeFilter {
public:
    Event<> callbackShake, callbackFineShake, callbackInizioShake;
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

/// Makes the flat world's gravity follow the tilt, by the same rule.
class AccelerometroGravita2D : public Component {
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

/// Tilts shorter than this, in g, are a phone lying flat: they leave the balls alone.
inline constexpr float kTiltDeadZone = 0.2f;
/// The vibration of a shake that throws the balls, in milliseconds.
inline constexpr int kShakeVibration = 3;

/// Balls that the tilt moves and a shake throws about: what the snowballs and the sticky balls share.
template <class BodyType>
class TiltedBalls : public Component, public ShakeFilter {
public:
    std::vector<Ref<BodyType>> palleRigid;
    Vec3 inclinazione{0}; ///< the last tilt, times `potenzaInclinazione`
    float potenzaInclinazione = 1;
    float potenzaInclinazioneIniziale = 0; ///< `potenzaInclinazione` at the start

    void OnStart() override {
        potenzaInclinazioneIniziale = potenzaInclinazione;
        Reset();
    }
    void OnPhysicsStep() override {
        const Vec3 reading = Input::Acceleration();
        if (reading != Vec3(0)) InputMio(reading);
    }
    void OnFrame() override {
        if (Shaken()) Scuoti();
    }

    /// Leans the balls by this reading of the accelerometer, unless it is inside the dead zone.
    void InputMio(Vec3 vettore) {
        if (Length(Vec2(vettore)) < kTiltDeadZone) return;
        inclinazione = Vec3(Vec2(vettore), 0) * potenzaInclinazione;
        Lean();
        SvegliaPalle();
    }
    void SvegliaPalle() {
        for (const Ref<BodyType>& body : palleRigid) {
            if (body && body->IsSleeping()) body->Wake();
        }
    }
    /// Throws every ball in a direction of its own, and buzzes.
    virtual void Scuoti() = 0;

protected:
    /// Applies `inclinazione`.
    virtual void Lean() = 0;
};

/// Snowballs on a flat world: the tilt pushes every ball, and a shake throws each a unit impulse.
class ControllerPalleNeve : public TiltedBalls<Body2D> {
public:
    ControllerPalleNeve() { potenzaInclinazione = 10; }

    void Scuoti() override;

protected:
    void Lean() override;
};

/// Balls in space: the tilt becomes the 3D world's gravity, and a shake throws each `potenzaShake`.
class ControllerStickyBall : public TiltedBalls<Body3D> {
public:
    /// The 3D world's gravity from the start until the phone first leans.
    static constexpr Vec3 kStartGravity{0, -17, 0};

    float modificatoreGravita = 17; ///< gravity per unit of `inclinazione`
    float potenzaShake = 5;         ///< the impulse of a shake

    void OnStart() override;
    void Scuoti() override;

protected:
    void Lean() override;
};

/// Hanging canes: the flat world's gravity follows the tilt, a little heavier downwards so that they hang.
class GestoreBamboo : public Component {
public:
    std::vector<Ref<Body2D>> canne; ///< for the template's sake; the gravity moves them all
    float gravita = 9.81f;          ///< gravity per g

    void OnFrame() override;

    /// Nothing while both sides of the reading are within 0.1 g of flat.
    void InputMio(Vec3 vettore);
};

} // namespace dawdle
