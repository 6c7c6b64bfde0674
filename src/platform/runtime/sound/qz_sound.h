#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/audio/sound_takes.h"
#include "engine/core/fields.h"

namespace dawdle {

/// The bubble shooter's clips, their sources and the music channels; game code plays them through QZSoundHelper.
/// The resource is `QZSoundSettings: {audioClips: [pop, drop]}` in a resources/soundsets.yaml.
///
/// A sound that comes again and again is baked in takes, `shot1`, `shot2`... and asked for by its bare name, `shot`:
/// each play draws one of them (never the last), and a stop, a cap or a question about it covers them all.
class QZSound {
public:
    static constexpr std::string_view kExtension = "soundset";
    static constexpr std::string_view themeSettingsAssetName = "QZSoundSettings";

    /// One clip and the sources that it plays on.
    class ClipInfo {
    public:
        ClipInfo(Asset<SoundClip> clip, int max);

        /// Makes sources until there is one at that place.
        Ref<SoundSource> GetPlayer(int idx);
        /// The source that it starts on; none when the clip is capped and all its sources are busy.
        Ref<SoundSource> Play(float volume, bool loop, float pitch);
        /// Capped, and all its sources busy.
        bool Full() const;
        void Stop();
        void SetVolume(float vol);
        void SetPitch(float amount);
        void SetMaxChannel(int max);
        /// Whether a source has its volume up, even if it has played to its end.
        bool IsPlaying() const;

        Asset<SoundClip> clip;
        std::vector<Ref<SoundSource>> sources;
        int maxCnt = 0; ///< the most sources it may use; 0 or less is no limit
    };

    std::vector<Asset<SoundClip>> audioClips;
    bool warnOnSkip = true; ///< whether an effect that is dropped for its cap is logged
    FIELDS(audioClips, warnOnSkip);

    static QZSound& Instance();
    /// Makes the clips of `audioClips` playable.
    void Initialize();
    /// Null, after a failed assertion, for an unknown clip.
    ClipInfo* FindClipInfoByName(std::string_view clipName);

    void Play(std::string_view clipName, float volume, bool loop, float pitch);
    void Stop(std::string_view clipName);
    void StopAll();
    bool IsPlaying(std::string_view clipName);
    void SetMaxChannelForClip(std::string_view clipName, int maxChn);
    /// Silences and destroys every source, for when the game is left; they are made again as they are needed.
    void ReleaseSources();
    void SetPitch(std::string_view clipName, float amount, bool useFade);
    /// Of every clip that is not on a music channel.
    void SetVolumeSFX(float volumeSFX);

    /// Asking with a fade for the music that is already playing leaves it playing.
    void PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade);
    void StopBGM(int channel, bool useFade, float fadeTime);
    void StopBGMAll(bool useFade);
    bool IsPlayingBGM(int channel) const;
    void SetVolumeBGM(float volumeBGM);
    /// Of channel 0, which must hold a clip.
    float VolumeOfBGM();
    void SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }

private:
    ClipInfo* ClipOn(int channel) const;
    /// The clip of that name, or all its takes; none, after a failed assertion, for an unknown name.
    std::vector<ClipInfo*> InfosOf(std::string_view name);
    /// The take to start: the next one, unless it is full or has just started and another has not.
    ClipInfo* PickTake(SoundTakes& row, std::string_view name);
    /// Copies of one sound that start within a few frames of each other share its loudness, so that a cluster popping
    /// at once sounds fuller than one bubble without being several times as loud.
    void ShareLoudness(std::string_view name, ClipInfo* info, Ref<SoundSource> source, float volume);

    /// A source started lately, and the volume that it was asked for.
    struct Started {
        ClipInfo* info = nullptr;
        Ref<SoundSource> source;
        float volume = 0;
        int frame = 0;
    };
    std::map<std::string, std::vector<Started>, std::less<>> startedLately; ///< by the name that was asked for

    std::map<std::string, ClipInfo, std::less<>> clipDic; ///< never loses an entry, so pointers into it hold
    std::vector<ClipInfo*> clipsForBGM;                   ///< by channel; null for an unused one
    std::map<std::string, SoundTakes, std::less<>> takes; ///< by the bare name of a sound that has no clip of it
};

} // namespace dawdle
