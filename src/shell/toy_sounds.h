#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/audio/sound_takes.h"
#include "shell/singleton.h"

namespace dawdle {

/// The toys' sound player: a few channels, each of which plays one sound at a time.
class GestoreSuoni : public Singleton_Toy<GestoreSuoni> {
public:
    std::vector<Ref<SoundSource>> canali; ///< the channels

    /// The pitch varies by up to `randomPitch` either way. A busy channel is cut off, unless `waitForComplete` is set,
    /// which drops the new sound instead.
    void Play(const Asset<SoundClip>& clip, float pitch = 1, float randomPitch = 0, float volume = 1, int channel = 0,
              bool waitForComplete = false);
    /// The same with the next of a sound's takes, which is drawn only when it is played.
    void Play(SoundTakes& sound, float pitch = 1, float randomPitch = 0, float volume = 1, int channel = 0,
              bool waitForComplete = false);

private:
    /// The channel that a sound may start on now, or none.
    SoundSource* Free(int channel, bool waitForComplete) const;
};

} // namespace dawdle
