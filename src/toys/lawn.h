#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/text.h"
#include "engine/sprites/particles.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A lawn planted blade by blade, a mower whose head follows the finger and whose body follows the head, and a lawn
/// that grows back once every blade is cut. The metres cut are counted for as long as the toy runs.
class TagliaErba : public Component {
public:
    Ref<Object> cesoie; ///< the mower's head
    Ref<Object> mesh;   ///< the mower's body
    float damping = 1;  ///< how fast the body turns to the head
    std::vector<Ref<Object>> ruote;
    Ref<Object> containerFili; ///< its y is the ground of new blades
    Ref<Object> angoloAltoSx, angoloBassoDx;
    float gapTraRighe = 0.5f;
    float distanzaTraFili = 0.5f;
    Ref<Object> templateFilo; ///< copied for every blade
    std::vector<Ref<Object>> fili;
    int numeroFili = 0;
    int filiTagliati = 0;
    Ref<Particles> particelleErba;
    Ref<SoundSource> altoparlante; ///< the engine, looping
    SoundTakes suonoTaglio;        ///< the snip of blades under the deck
    float volumeMinimo = 0.2f, volumeMassimo = 0.6f;
    Ref<Text> scrittaPunti;
    float metriTagliati = 0;
    float intervalloUpdateScritta = 1;
    float timerUpdateScritta = 0;
    Ref<Object> telecamera;
    Ref<Object> posizioneCameraIniziale, posizioneCameraFinale;
    bool inizializzato = false;
    bool isCutting = false;
    float timerIsCutting = 0, timerVibrazione = 0, deltaTime = 0;

    void OnStart() override;
    void OnFrame() override;
    void Muovi(const Tocco& tocco);
    void ResetPrato();
    void GeneraPrato();
    void Emetti(int val);
    /// Whether the object is one of the lawn's blades.
    bool IsFilo(const Object& other) const;

private:
    Routine Plant();
    Routine Regrow();
};

/// The mower's cutting trigger: a blade that enters it is cut.
class Cesoie : public Component, public ContactListener3D {
public:
    Ref<TagliaErba> scriptTagliaErba;

    void OnTriggerEnter(const Contact3D& contact) override;
};

} // namespace dawdle
