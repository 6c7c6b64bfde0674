#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"
#include "platform/runtime/singleton_behaviour.h"

namespace dawdle {

/// The older sound player, placed in a scene with its clips; `Sound` is its facade.
class SoundManager : public SingletonBehaviour<SoundManager> {
public:
    std::vector<Asset<SoundClip>> clips;
    int BGMChannelCount = 1;

    void OnCreate() override;

    void Play(std::string_view soundName, float volume, float pitch, bool loop);
    void Stop(std::string_view soundName);
    bool IsPlaySound(std::string_view soundName) const;
    bool IsExistSound(std::string_view soundName) const { return audioClips.contains(soundName); }

    void PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade);
    /// Fades every channel out.
    void StopBGM();
    void SetBGMVolume(float volume);

    Ref<SoundSource> CreateAudioSource();
    /// A source that is free for an effect.
    Ref<SoundSource> GetSoundPlayer();

private:
    /// Empty, after a warning, for an unknown name.
    Asset<SoundClip> FindClip(std::string_view soundName) const;

    std::map<std::string, Asset<SoundClip>, std::less<>> audioClips;
    std::vector<Ref<SoundSource>> soundPlayers; ///< the music channels come first
    Ref<Object> sounds;                         ///< holds the sources
    std::set<int> bgmChannels;
};

/// Plays through the scene's SoundManager, under the same stored switches as QZSoundHelper.
namespace Sound {

bool EnableSFX();
void SetEnableSFX(bool on);
bool EnableBGM();
void SetEnableBGM(bool on);

void Play(std::string_view soundName, float volume = 1, float pitch = 1, bool loop = false);
void PlayBGM(std::string_view soundName, float volume = 1, int channel = 0, bool loop = true, bool useFade = true);
void StopBGM();
void Stop(std::string_view soundName);
void StopByName(std::string_view soundName);
bool IsPlaySound(std::string_view soundName);
void SetBGMVolume(float volume);
/// The master volume.
void SetVolume(float vol);

} // namespace Sound
} // namespace dawdle
