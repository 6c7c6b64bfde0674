#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/body2d.h"
#include "shell/box.h"

namespace dawdle {

/// A train of gears turned by a crank: every gear follows the crank's angle at its own ratio, and each stretch of
/// crank travel, either way, clicks the ratchet.
class GestoreIngranaggi : public Component {
public:
    SoundTakes suono;     ///< the click, in a few takes
    float angolo = 0;     ///< the crank, clockwise from twelve o'clock, 0 to 360
    float angoloFake = 0; ///< the same without its side, 0 to 180
    Ref<Object> manovella, pernoManovella;
    std::vector<Ref<Object>> ingranaggi;
    std::vector<float> damping; ///< each gear's ratio: negative turns it the other way
    float velocitaManovella = 0;
    float angoliSomma = 0; ///< crank travel since the last click
    float oldAngolo = 0;
    Ref<Body2D> manovellaRigid;
    float sogliaSuono = 30; ///< degrees of travel a click
    float timer = 0;        ///< since the toy opened, up to 10 s

    void OnFrame() override;
};

/// Marks a gear of the train.
class Ingranaggi : public Component {};

} // namespace dawdle
