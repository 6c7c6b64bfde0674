#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace dawdle {

/// One run of a clip. Its place is kept by the frames, so a game behaves the same with and without a device.
class Playback {
public:
    Playback(std::shared_ptr<SoundClip> clip, float position, float loudness);

    /// Lets it be heard with these settings and moves on by `seconds`; pitch 0 holds it. False once it has ended.
    bool Step(float seconds, VoiceSettings settings);
    float Position() const { return static_cast<float>(position); }
    void Seek(float seconds);

private:
    void Sound(const VoiceSettings& settings);

    std::shared_ptr<SoundClip> clip;
    std::shared_ptr<Mixer::Voice> voice;
    double position = 0;
    float loudness = 1;
    bool moved = false;
};

} // namespace dawdle
