#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/render/text.h"
#include "engine/sprites/particles.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A pencil in a sharpener, turned by a finger circling the sharpener: every turn the sharpening way shortens it with
/// shavings and a rasp, and a finished pencil slides out, is counted, and a new one slides in.
class Matita : public Component {
public:
    Ref<Object> containerMatita; ///< turns, and slides in and out
    Ref<Object> manico;          ///< its local z scale is the length
    Ref<Object> ombraMatita;     ///< its local z scale is a quarter of the length
    float lunghezza = 4;
    float lunghezzaNormalizzata = 1; ///< share of the turning done
    float girataAttuale = 0;         ///< degrees turned on this pencil
    float maxGirata = 3600;
    Ref<Object> centroAngolo; ///< its up and forward axes measure the finger's angle
    float modificatoreRotazione = 1;
    Tocco oldTocco;
    float deltaTocco = 0, oldDeltaTocco = 0;
    float angolo = 0;
    float angoloTempera = 0;
    float sogliaTempera = 10;
    Ref<Particles> particelle;
    SoundTakes suoniTempera;
    bool matitaInserita = false;
    Ref<Object> matitaNelTemperino, matitaFuoriDalTemperino;
    float velocitaInserimento = 0.5f, velocitaUscita = 0.5f;
    Curve curvaInserimento = Curve::Linear(), curvaUscita = Curve::Linear();
    Ref<Object> telecamera;
    Ref<Object> posCameraInizio, posCameraFine;
    Ref<Text> scrittaPunti;
    int matiteAppuntite = 0;
    Ref<Object> istruzioni;
    bool istruzioniAttive = true;

    void OnFrame() override;
    void Tocca(const Tocco& tocco);
    void Gira(const Tocco& tocco);
    void Tempera(float angle);
    void TogliMatita();
    void MatitaTolta();
    void MettiMatita();
    void MatitaMessa() { matitaInserita = true; }

private:
    /// The finger's angle round the centre, in degrees.
    float AngleOf(Vec3 point) const;

    bool pressed = false; ///< a press has given a record
};

} // namespace dawdle
