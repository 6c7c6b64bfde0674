#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/render/picture.h"

namespace dawdle {

class Sprite;

/// A ripple: its frames play once and then its object hides, which hands it back to its pool; or they loop.
class Onda : public Component {
public:
    std::vector<Asset<Picture>> sprites;
    float velocita = 0.05f; ///< seconds a frame
    bool loop = false;
    Ref<Sprite> spriteRenderer;

    void OnEnable() override;

private:
    Routine Play();

    RoutineHandle playing;
};

/// Leaves ripples behind its object: each time it has gone far enough, a ripple from the pool starts where it is,
/// with a splash of water. When every ripple of the pool is showing, none starts.
class CreatoreOnde : public Component {
public:
    Ref<Object> templateOnda;
    int numeroPool = 5;
    std::vector<Ref<Object>> poolOnde;
    Ref<Object> parent;     ///< of the pooled ripples; the object's own parent when unset
    float distanzaOnde = 1; ///< how far between two ripples
    float distanza = 0;     ///< gone since the last ripple
    Vec3 oldPos{0};
    SoundTakes suoniAcqua;

    void OnCreate() override;
    void OnFrame() override;
    /// The pool goes with its maker.
    void OnDestroy() override;

private:
    void StartRipple();
};

/// A glint that glides from where it starts to an end point, and again, for ever.
class RiflessoAcqua : public Component {
public:
    Vec3 posIniziale{0};
    Vec3 posFinale{0};
    float velocita = 4; ///< seconds a pass

    void OnStart() override;

private:
    void Animate();
};

} // namespace dawdle
