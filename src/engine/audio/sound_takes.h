#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/fields.h"

namespace dawdle {

/// A sound that repeats, recorded in a few takes so that it does not sound mechanical. A template names one clip or a
/// list of them: `sound: rub` or `sound: [rub1, rub2, rub3]`.
class SoundTakes {
public:
    SoundTakes() = default;
    SoundTakes(Asset<SoundClip> clip);
    /// Empty clips are left out.
    SoundTakes(std::vector<Asset<SoundClip>> clips);

    /// One of the takes, drawn from the game's random source and never the one before; a single take draws nothing.
    /// Empty when there is none.
    const Asset<SoundClip>& Next();

    const std::vector<Asset<SoundClip>>& All() const { return takes; }
    explicit operator bool() const { return !takes.empty(); }

private:
    std::vector<Asset<SoundClip>> takes; ///< none empty
    int last = -1;                       ///< the take that `Next` gave last
};

void ReadValue(const Value& value, SoundTakes& out, const ReadContext& context);
Value WriteValue(const SoundTakes& sound);

} // namespace dawdle
