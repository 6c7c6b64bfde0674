#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_takes.h"
#include "engine/core/component.h"

namespace dawdle {

class Playback;

/// Plays a clip, and any number of one-shots on top of it, in real time; falls silent when disabled.
///
/// The fields may be set at any time and are heard from the end of the frame.
class SoundSource : public Component {
public:
    Asset<SoundClip> clip; ///< changing or emptying it ends the sound that is playing
    SoundTakes takes;      ///< if any, each `Play` from the start makes the next of them the clip
    float volume = 1;      ///< heard within 0..1
    float pitch = 1;       ///< speed; a negative one plays backwards
    bool loop = false;
    bool mute = false;
    bool autoPlay = false; ///< plays each time it is enabled

    /// Starts the clip, or the next take, over; or goes on from where `Pause` or `SetPosition` left it.
    void Play();
    /// Lays a sound over whatever is playing, at the source's pitch and `loudness` times its volume.
    void PlayOnce(const Asset<SoundClip>& sound, float loudness = 1);
    /// `PlayOnce` for templates and animation events.
    void PlayClip(const Asset<SoundClip>& sound) { PlayOnce(sound); }
    /// Lays the next take, or the clip, over whatever is playing, as a second grab of a real thing sounds over the
    /// first; `Play` would start it over.
    void PlayOver();
    /// Ends the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();

    /// True from `Play` or `PlayOnce` until the sound has run its length, with or without a device.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool appPaused) override;

    /// Moves every source on by one frame; the frame loop calls it.
    static void StepAll();
    /// How many sources are playing now.
    static int PlayingCount();
    /// How many sounds are under way: each source's clip and each of its one-shots.
    static int SoundingCount();

private:
    bool CanPlay() const;
    bool HasTrack() const;
    /// False once nothing is left to play.
    bool Step(float seconds);
    void Enlist();

    std::shared_ptr<Playback> track; ///< the clip being played
    Asset<SoundClip> trackClip;      ///< what `clip` was when the track began
    std::vector<std::shared_ptr<Playback>> oneShots;
    float startAt = 0; ///< where the next `Play` begins
    bool paused = false;
    bool listed = false; ///< among the sources that are stepped
};

} // namespace dawdle
