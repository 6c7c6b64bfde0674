#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// A maze of two halves, each one of a set of variants: a ball rolls from the start to the goal, and then a new maze
/// is put together.
class Labirinto : public Component {
public:
    std::vector<Ref<Object>> pezziSopra, pezziSotto; ///< the variants of the upper and of the lower half
    Ref<Body2D> pallina;
    Ref<Object> partenzaPallina;

    void OnStart() override { GeneraPuzzle(); }

    /// Puts the ball back at the start and shows a new pair of halves, each drawn afresh.
    void GeneraPuzzle();
    /// Hides every variant of both halves.
    void TogliPezzi();
};

/// The goal: whatever enters it wins, and the maze is built anew.
class LabirintoCollider : public Component, public ContactListener2D {
public:
    Ref<Labirinto> labirinto;
    Asset<SoundClip> suonoVittoria;

    void OnTriggerEnter(const Contact2D&) override;
};

} // namespace dawdle
