#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "toys/common/arithmetic.h"

namespace dawdle {

/// Bobs about where it started, once in 2 pi seconds.
class Muovi : public Component {
public:
    Vec3 velocita{0}; ///< how far, on each axis

    void OnStart() override { _startPosition = object->Position(); }
    void OnFrame() override;

private:
    virtual Vec3 Amplitude() const { return velocita; }

    Vec3 _startPosition{0};
};

/// Bobs `tempo` times as far.
class MuoviVelocita : public Muovi {
public:
    float tempo = 1;

private:
    Vec3 Amplitude() const override { return velocita * tempo; }
};

/// Travels to and fro between two points as a curve says.
class MuoviNuovo : public Component {
public:
    Vec3 vettoreMovimento{0};    ///< the way, when there is no end point
    float velocita = 0;          ///< curve time per second
    bool timeIndipendent = true; ///< in real time
    Curve curva = Curve::Linear();
    bool aggiornaPosizioni = false;                      ///< follows end points that move
    Ref<Object> posizioneFinale, posizioneInizialeTrans; ///< optional
    Event<> callbackAnimazione;                          ///< once per unit of curve time, if a template binds it

    void AggiornaPosizioni();

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 posizioneIniziale{0}, posizioneFinaleVettore{0};
    float oldKeyframe = 0;
};

/// Keeps its first offset from a target.
class Segui : public Component {
public:
    Ref<Object> target;
    float velocitaFollow = 0; ///< 0 is rigid

    void OnStart() override;
    void OnLateFrame() override;

private:
    Vec3 offset{0};
};

/// Draws another object after itself.
class SeguiDistanza : public Component {
public:
    Ref<Object> figlio;
    float velocita = 0;

    void OnFrame() override;
};

/// Points one of its axes away from a target, or at it.
class LookAt : public Component {
public:
    Ref<Object> target;
    Asse asseLocalUp = Asse::z;
    bool invertiAsse = false;             ///< at the target
    bool x = false, y = false, z = false; ///< the target's coordinates to ignore

    void OnLateFrame() override;
};

/// Spins about its own z axis.
class Rotazione : public Component {
public:
    float velocita = 0; ///< degrees a second

    void OnFrame() override;
};

/// Pulses in real time, resting for half of each period.
class Scala : public Component {
public:
    float scalaFinale = 1; ///< at the peak
    float velocita = 0;    ///< radians a second

    void OnStart() override { scalaIniziale = object->LocalScale(); }
    void OnFrame() override;

private:
    Vec3 scalaIniziale{1};
};

/// Caps the speed of a 3D body.
class LimitSpeed : public Component {
public:
    float maxSpeed = 200;
    Ref<Body3D> rigid; ///< its own, when unset

    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// Sets the 3D world's gravity; the launcher puts it back.
class GravitySetter : public Component {
public:
    Vec3 vettoreGravita{0};

    void OnStart() override { Physics3D::SetGravity(vettoreGravita); }
};

/// Flings 3D bodies about at random.
class Shake : public Component {
public:
    float potenzaShake = 10;
    std::vector<Ref<Body3D>> rigid;

    void Scuoti();
    void SetRigidbody(std::vector<Ref<Body3D>> bodies) { rigid = std::move(bodies); }
    void SetRigidbody(const std::vector<Ref<Object>>& objects);
};

/// Jitters about where it started.
class Shaker : public Component {
public:
    Vec3 raggio{0};     ///< how far, on each axis
    float tempo = 0.1f; ///< seconds between jumps

    void OnStart() override { posizioneIniziale = object->Position(); }
    void OnFrame() override;

private:
    float timer = 0;
    Vec3 posizioneIniziale{0};
};

/// Turns 3D trigger contacts into events that carry the other object's tag.
class TriggerCallback : public Component, public ContactListener3D {
public:
    using EventoStringa = Event<std::string>;
    EventoStringa callbackEnter, callbackStay, callbackExit;

    void OnTriggerEnter(const Contact3D& contact) override { callbackEnter.Raise(contact.other->tag); }
    void OnTriggerStay(const Contact3D& contact) override { callbackStay.Raise(contact.other->tag); }
    void OnTriggerExit(const Contact3D& contact) override { callbackExit.Raise(contact.other->tag); }
};

} // namespace dawdle
