#pragma once

#include <string_view>

/// Plays effects and music by clip name, under the player's stored switches and volumes.
namespace dawdle::QZSoundHelper {

inline constexpr std::string_view kEnableSfxKey = "Sound.enableSFX";
inline constexpr std::string_view kEnableBgmKey = "Sound.enableBGM";

bool EnableSFX();
void SetEnableSFX(bool on);
bool EnableBGM();
/// Switching off fades all music out.
void SetEnableBGM(bool on);
float VolumeMaster();
void SetVolumeMaster(float volume);
float VolumeSFX();
void SetVolumeSFX(float volume);
float VolumeBGM();
void SetVolumeBGM(float volume);

void Play(std::string_view clipName, bool loop = false, float pitch = 1);
void Stop(std::string_view clipName);
void StopAll();
/// Whether one of the clip's sources has its volume up, even if it has played to its end.
bool IsPlaying(std::string_view clipName);
/// Caps how many copies of the clip may sound at once.
void SetMaxChannelForClip(std::string_view clipName, int maxChn);

void PlayBGM(std::string_view clipName, int channel = 0, bool loop = true, bool useFade = true);
void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
void StopBGMAll(bool useFade = true);

} // namespace dawdle::QZSoundHelper
