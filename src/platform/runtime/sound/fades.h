/*
 * Sets the timings of sound fades and builds the tween that takes a source's volume to a target.
 */
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/tween/tween.h"

namespace dawdle {

inline constexpr float kSoundFadeSeconds = 0.5f;
inline constexpr float kSilenceBetweenMusic = 0.3f;

inline Tween FadeVolume(Ref<SoundSource> source, float volume, float seconds = kSoundFadeSeconds) {
    return Tween::Field(source, source->volume, volume, seconds);
}

} // namespace dawdle
