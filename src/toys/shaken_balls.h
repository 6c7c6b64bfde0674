#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"
#include "toys/input/tilt.h"

namespace dawdle {

/// A ball in a box that a shake kicks about, and a cup: each time the ball drops into the cup the count goes up and
/// the cup moves on to its next place, in turn. It sits on the cup's scoring trigger.
class GestoreCestinismo : public Component, public ShakeFilter, public ContactListener3D {
public:
    Ref<Text> scritta; ///< the count
    int buche = 0;
    Asset<SoundClip> suonoVittoria;
    int posCasuale = 0; ///< the place the cup stands at now
    std::vector<Ref<Object>> posizioni;
    Ref<Object> bicchiere;
    Ref<Body3D> pallina;
    Ref<Object> posPallinaIniziale;
    float potenzaShake = 1;
    bool canScore = true;
    float pausaPunto = 0.5f; ///< from a ball in the cup to the next try

    void OnStart() override { Reset(); }
    void OnFrame() override;
    void OnDestroy() override { allTweens.KillAll(); }
    void OnTriggerEnter(const Contact3D& contact) override;

    /// Kicks the ball in a direction of its own, and buzzes.
    void Scuoti();
    /// Counts a ball in the cup, and after a pause moves the cup on and puts the ball back.
    void Segna();

private:
    TweenList allTweens;
};

/// Balls on a table seen from above: the tilt rolls them, a shake scatters them, and the side rails stand where the
/// screen's width puts them.
class PalleBiliardo : public Component, public ShakeFilter {
public:
    /// The rails' x on a 16:9 and on a 20:9 screen; other screens lie on the lines through them.
    static constexpr float kLeftShort = -9.71f, kLeftTall = -8.55f, kRightShort = 2.69f, kRightTall = 1.58f;
    /// Balls start this far either way of the table's holder, along both axes.
    static constexpr float kSpread = 9;

    float potenzaShake = 1;
    int numPalle = 0;
    std::vector<Ref<Object>> pallaTemplates; ///< one is drawn for each ball
    float potenzaInclinazione = 1;           ///< force per g of tilt
    Vec3 inclinazione{0};
    std::vector<Ref<Object>> palle;
    std::vector<Ref<Body2D>> palleRigid;
    Ref<Object> leftSide, rightSide;
    float minX = 0, maxX = 0;
    float screenBiLi = 1.7f; ///< the screen's height over its width

    void OnStart() override;
    void OnFrame() override {
        if (Shaken()) Scuoti();
    }
    void OnPhysicsStep() override;

    /// Pushes every ball by this reading of the accelerometer, unless the phone lies flat.
    void InputMio(Vec3 vettore);
    /// Throws each ball in a direction of its own, and buzzes.
    void Scuoti();
    /// Where the rails stand on a screen of this height over width.
    static std::array<float, 2> RailsFor(float heightOverWidth);
};

} // namespace dawdle
