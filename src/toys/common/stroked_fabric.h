#pragma once

#include <vector>

#include "engine/physics3d/collider3d.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// Rows of small pieces, and a trigger that chases the finger over them. It sits on the trigger's object.
class StrokedFabric : public Component, public ContactListener3D {
public:
    Ref<Object> templateSequin, containerSequin; ///< the piece to copy, and the copies' parent
    Ref<Object> angoloAltoSx, angoloBassoDx;     ///< top left and bottom right corners
    float gapTraRighe = 0;                       ///< from row to row
    float distanzaTraFili = 0;                   ///< between the pieces of a row, besides their radius
    float raggioSequin = 0.15f;
    int numeroSequin = 0;
    std::vector<Ref<Object>> listaSequin;
    std::vector<Color> coloriCausali; ///< one is chosen for each build
    Color colore;
    Ref<Object> myTrans;          ///< the trigger
    float diametroTrigger = 0.4f; ///< its longest step, so that a fast stroke misses nothing
    float velocitaLerp = 10;
    float velocitaFinisciTratto = 10;            ///< the same rate after the release
    std::vector<Ref<Object>> listaSequinToccati; ///< the pieces in the trigger
    bool isTouching = false;
    float sogliaVibra = 0; ///< seconds from a turn to its vibration

    void OnPress(const Tocco& tocco);
    void Tocca(const Tocco& tocco);
    void FinisciTratto(const Tocco& tocco);
    /// Builds the fabric afresh in a new colour.
    void Rigenera();

    void OnStart() override { Build(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Contact3D& contact) override;
    void OnTriggerExit(const Contact3D& contact) override;

protected:
    /// Gives a new piece, which is in its place, its colour, depth and rotation.
    virtual void Dress(Ref<Object> piece) = 0;
    /// Turns a piece by the trigger's movement; false if it stays as it is.
    virtual bool Turn(Ref<Object> piece, Vec3 movement) = 0;
    virtual void OnRub() {}
    virtual void OnLift() {}

private:
    void Build();
    void Chase(Vec3 target, float rate);
    Routine Finish(Vec3 target);

    Vec3 wantedPos{0}, oldTransPosition{0};
    bool vibra = false; ///< a turn waits for its vibration
    bool justLanded = false;
};

/// A number from 0 to 1 that is always the same for one spot, so that no two neighbours look alike.
float Irregularity(Vec2 spot);

} // namespace dawdle
