/*
 * Advances a clip's position by frame time and keeps a mixer voice in line with it, starting one
 * where needed. The position moves on even when there is no mixer or no free voice, so a later
 * voice joins at the right place.
 */
#include "engine/audio/playback.h"

#include <cmath>

#include "engine/audio/sound_output.h"
#include "engine/core/math.h"

namespace dawdle {
namespace {

/// Slower than this, a sound is only a rumble of single samples.
constexpr float kSlowestPitch = 0.01f;

} // namespace

Playback::Playback(std::shared_ptr<SoundClip> sound, float position, float loudness)
    : clip(std::move(sound)), loudness(loudness) {
    Seek(position);
    SoundOutput::NotePlayed(clip->name);
}

bool Playback::Step(float seconds, VoiceSettings settings) {
    if (clip->samples.empty()) return false;
    if (!std::isfinite(settings.pitch) || std::abs(settings.pitch) < kSlowestPitch) {
        voice = nullptr;
        return true;
    }
    const double length = clip->Length();
    // Backwards from an untouched start means from the end, or the sound would be over at once.
    if (!moved && position == 0 && settings.pitch < 0) position = length;
    moved = true;

    settings.gain = Clamp01(settings.gain * loudness);
    Sound(settings);
    position += seconds * settings.pitch;
    if (settings.loop) {
        // Wraps both ways: with length 2, 2.5 becomes 0.5 and -0.5 becomes 1.5.
        position -= length * std::floor(position / length);
        return true;
    }
    if (settings.pitch > 0 ? position < length : position > 0) return true;
    // The device runs a little behind the frames: it still has the end to play.
    if (voice) voice->ringOn = true;
    return false;
}

void Playback::Seek(float seconds) {
    position = Clamp(seconds, 0, clip->Length());
    voice = nullptr;
}

void Playback::Sound(const VoiceSettings& settings) {
    Mixer* mixer = Mixer::Current();
    if (!mixer) return;
    // A destroyed mixer empties the voices it handed out, and a voice's buffer runs one way, so
    // either case needs a fresh start.
    if (voice && voice->buffer && voice->backwards == (settings.pitch < 0)) {
        voice->Apply(settings);
    } else {
        voice = mixer->Start(clip, position, settings);
    }
}

} // namespace dawdle
