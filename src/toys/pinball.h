#pragma once

#include <map>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/sprites/particles.h"
#include "engine/sprites/ribbon.h"
#include "shell/box.h"

namespace dawdle {

/// A flipper of the table.
enum class Braccio { sx, dx };

/// A flat pinball table: a finger on either half of the screen works that side's flipper, bumpers and a roaming
/// target give points, and a ball that drains costs points and is launched again.
class Pinball : public Component {
public:
    int punteggio = 0;
    Ref<Text> scrittaPunti;
    Ref<HingeJoint2D> braccioSx, braccioDx;
    float potenzaAlzata = 0,
          potenzaRitorno = 0; ///< motor speeds, for the left flipper; the right one turns the other way
    Ref<Object> pallina;
    Ref<Body2D> pallinaRigid;
    Ref<Object> spawner, lineaMorte;
    Ref<Object> telecamera;
    Vec3 posTelecameraIniziale{0};
    float potenzaShake = 1;
    int frameShake = 20;
    Ref<Object> obiettivo;
    std::vector<Ref<Object>> posizioniObiettivo;
    int indiceObiettivo = 0;
    Ref<Particles> particelle;
    Asset<SoundClip> suonoBumper, suonoMorte, suonoLancio, suonoShake, suonoObiettivo, suonoBraccio;
    bool toccoSx = false, toccoDx = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { allTweens.KillAll(); }

    void AddPunti(int punti);
    void TogliPunti(int punti);
    void PrendiObiettivo();
    /// Knocks the table: the camera shakes for `frameShake` frames.
    void Tilt();
    void AlzaBraccio(Braccio braccio);
    void AbbassaBraccio(Braccio braccio);
    void SpawnaPallina();
    void SpawnaObiettivo();
    void Perdi();

private:
    Routine ShakeCamera();
    void PlaySuonoBraccio();
    void PopText();
    /// Which flipper each finger on the screen pressed, by its id.
    std::map<int, Braccio> fingers;
    TweenList allTweens;
};

/// A bumper: when the ball enters its trigger it swells, gives its points and shrinks back.
class Pinball_Bumper : public Component, public ContactListener2D {
public:
    Ref<Pinball> pinballScript;
    int punteggio = 5;
    float velocitaRitorno = 1;
    float scalaGigante = 1.5f;
    bool flipped = false; ///< mirrored along x
    Ref<Object> trans;
    float scala = 1;

    void OnStart() override { trans = object; }
    void OnFrame() override;
    void OnTriggerEnter(const Contact2D&) override;

private:
    void SetScale();
};

/// The target: the ball entering its trigger scores it.
class Pinball_Obiettivo : public Component, public ContactListener2D {
public:
    Ref<Pinball> scriptPinball;

    void OnTriggerEnter(const Contact2D&) override {
        if (scriptPinball) scriptPinball->PrendiObiettivo();
    }
};

} // namespace dawdle
