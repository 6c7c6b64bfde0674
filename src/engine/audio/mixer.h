#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/sound_clip.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace dawdle {

/// How a sound is to be heard just now.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1; ///< negative plays backwards
    bool loop = false;
};

/// An open OpenAL device with its voices. Only the audio module uses it.
class Mixer {
public:
    enum class Output { Speakers, Memory };
    struct Buffer;

    /// One OpenAL source. Whoever holds it steers it; once let go it fades out, unless it was told to ring on.
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<Buffer> buffer; ///< empty while the voice is free
        bool backwards = false;
        bool ringOn = false;
        int fadedFrames = 0;

        void Apply(const VoiceSettings& settings) const;
    };

    /// Null when there is no such device. Any thread may call this.
    static std::unique_ptr<Mixer> Open(Output output);
    /// The mixer that is heard; null while there is none.
    static Mixer* Current();
    ~Mixer();

    /// Starts a clip `position` seconds from its beginning. Null when every voice is busy.
    std::shared_ptr<Voice> Start(const std::shared_ptr<SoundClip>& clip, double position,
                                 const VoiceSettings& settings);
    /// Once a frame: sets the overall volume and takes back the voices that were let go. After a second without a
    /// sound the speakers' device is paused until the next one starts.
    void Step(float volume);
    /// The next samples of a mix into memory.
    std::vector<float> Render(int sampleCount);

private:
    std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<SoundClip>& clip, bool backwards);
    std::shared_ptr<Voice> FreeVoice();

    Output output = Output::Speakers;
    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    std::vector<std::shared_ptr<Voice>> voices;
    std::map<std::pair<const SoundClip*, bool>, std::shared_ptr<Buffer>> buffers;
    bool pausable = false; ///< the device can be paused while nothing sounds
    bool paused = false;
    int quietFrames = 0;
};

} // namespace dawdle
