#include "shell/toy_sounds.h"

#include "engine/core/random.h"

namespace dawdle {

void GestoreSuoni::Play(const Asset<SoundClip>& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
    if (channel < 0 || channel >= std::ssize(canali)) return;
    SoundSource& source = *canali[channel];
    if (waitForComplete && source.IsPlaying()) return;
    source.pitch = pitch + RandomFloat(-randomPitch, randomPitch);
    source.volume = volume;
    source.clip = clip;
    source.Play();
}

REGISTER_COMPONENT(GestoreSuoni, canali);

} // namespace dawdle
