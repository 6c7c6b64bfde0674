#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <alsa/asoundlib.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"

namespace dawdle {
namespace {

constexpr std::size_t kMaxVoices = 96;
/// OpenAL glides to a new gain but cuts a stopped source dead, so a voice is turned down this long before it stops.
constexpr int kFadeFrames = 4;
/// Frames in which no voice sounds before the speakers' device is paused, so that its thread stops mixing silence.
constexpr int kQuietFramesBeforePause = 60;
/// The default resampler is linear, which makes pitched sounds gritty.
constexpr ALint kCubicResampler = 2;

/// What ALSA says as OpenAL looks for a device, such as that there is no sound card, in place of its own lines on the
/// terminal.
void AlsaSays(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::DeveloperWarning("ALSA ({}:{}): {}", file, line, text);
}

/// A machine without a sound card is told in one line of our own, not in a dozen of the sound libraries'. OpenAL
/// reads its setting when first called, and keeps to one that the player has made.
void QuietSoundLibraries() {
    snd_lib_error_set_handler(AlsaSays);
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite*/ 0);
}

bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

/// A clip's samples in OpenAL's keeping.
struct Mixer::Buffer {
    explicit Buffer(const std::shared_ptr<SoundClip>& clip, bool backwards) : clip(clip) {
        std::vector<std::int16_t> reversed;
        if (backwards) reversed.assign(clip->samples.rbegin(), clip->samples.rend());
        const auto& samples = backwards ? reversed : clip->samples;
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                     SoundClip::kSampleRate);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    std::weak_ptr<SoundClip> clip;
    ALuint name = 0;
};

void Mixer::Voice::Apply(const VoiceSettings& settings) const {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, std::abs(settings.pitch));
    alSourcei(source, AL_LOOPING, settings.loop);
}

std::unique_ptr<Mixer> Mixer::Open(Output output) {
    auto mixer = std::make_unique<Mixer>();
    mixer->output = output;
    [[maybe_unused]] static const bool quiet = (QuietSoundLibraries(), true);
    mixer->device = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!mixer->device) return nullptr;

    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == Output::Memory) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, SoundClip::kSampleRate});
    }
    attributes.push_back(0);
    mixer->context = alcCreateContext(mixer->device, attributes.data());
    if (!mixer->context || !alcMakeContextCurrent(mixer->context)) return nullptr;
    mixer->pausable = output == Output::Speakers && alcIsExtensionPresent(mixer->device, "ALC_SOFT_pause_device");
    return mixer;
}

Mixer::~Mixer() {
    for (const auto& voice : voices) {
        alDeleteSources(1, &voice->source);
        *voice = {};
    }
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

std::shared_ptr<Mixer::Voice> Mixer::Start(const std::shared_ptr<SoundClip>& clip, double position,
                                           const VoiceSettings& settings) {
    const auto voice = FreeVoice();
    if (!voice) return nullptr;
    const bool backwards = settings.pitch < 0;
    *voice = {.source = voice->source, .buffer = BufferOf(clip, backwards), .backwards = backwards};

    const int last = static_cast<int>(clip->samples.size()) - 1;
    const int sample = std::clamp(static_cast<int>(position * SoundClip::kSampleRate), 0, last);
    if (std::exchange(paused, false)) alcDeviceResumeSOFT(device);
    quietFrames = 0;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->buffer->name));
    alSourcei(voice->source, AL_SAMPLE_OFFSET, backwards ? last - sample : sample);
    voice->Apply(settings);
    alSourcePlay(voice->source);
    return voice;
}

void Mixer::Step(float volume) {
    alListenerf(AL_GAIN, volume);
    for (const auto& voice : voices) {
        if (!voice->buffer || voice.use_count() > 1) continue;
        if (!voice->ringOn && voice->fadedFrames++ == 0) alSourcef(voice->source, AL_GAIN, 0);
        if (voice->fadedFrames <= kFadeFrames && IsSounding(voice->source)) continue;
        alSourceStop(voice->source);
        alSourcei(voice->source, AL_BUFFER, 0);
        voice->buffer = nullptr;
    }
    std::erase_if(buffers, [](const auto& entry) { return entry.second->clip.expired(); });
    const bool quiet = std::ranges::none_of(voices, [](const auto& voice) { return voice->buffer != nullptr; });
    quietFrames = quiet ? quietFrames + 1 : 0;
    if (pausable && !paused && quietFrames >= kQuietFramesBeforePause) {
        alcDevicePauseSOFT(device);
        paused = true;
    }
}

std::vector<float> Mixer::Render(int sampleCount) {
    std::vector<float> samples(sampleCount);
    if (output == Output::Memory) alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

std::shared_ptr<Mixer::Buffer> Mixer::BufferOf(const std::shared_ptr<SoundClip>& clip, bool backwards) {
    auto& buffer = buffers[{clip.get(), backwards}];
    if (!buffer || buffer->clip.expired()) buffer = std::make_shared<Buffer>(clip, backwards);
    return buffer;
}

std::shared_ptr<Mixer::Voice> Mixer::FreeVoice() {
    const auto idle = std::ranges::find_if(voices, [](const auto& voice) { return !voice->buffer; });
    if (idle != voices.end()) return *idle;
    if (voices.size() == kMaxVoices) return nullptr;

    ALuint source = 0;
    alGenSources(1, &source);
    if (!alIsSource(source)) return nullptr;
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    return voices.emplace_back(std::make_shared<Voice>(Voice{.source = source}));
}

} // namespace dawdle
