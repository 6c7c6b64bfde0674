/*
 * Plays sounds on numbered channels, with each start passing through Free. A sound is dropped
 * silently if its channel is out of range, empty, or busy while waitForComplete is set.
 */
#include "shell/toy_sounds.h"

#include "engine/core/random.h"

namespace dawdle {

void GestoreSuoni::Play(const Asset<SoundClip>& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
    SoundSource* source = Free(channel, waitForComplete);
    if (!source) return;
    source->pitch = pitch + RandomFloat(-randomPitch, randomPitch);
    source->volume = volume;
    source->clip = clip;
    source->Play();
}

void GestoreSuoni::Play(SoundTakes& sound, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
    // Asked before Next, so a dropped sound uses up no take; the other overload then asks again
    // for itself.
    if (Free(channel, waitForComplete)) Play(sound.Next(), pitch, randomPitch, volume, channel, waitForComplete);
}

SoundSource* GestoreSuoni::Free(int channel, bool waitForComplete) const {
    if (channel < 0 || channel >= std::ssize(canali)) return nullptr;
    SoundSource* source = canali[channel].get();
    return !source || (waitForComplete && source->IsPlaying()) ? nullptr : source;
}

REGISTER_COMPONENT(GestoreSuoni, canali);

} // namespace dawdle
