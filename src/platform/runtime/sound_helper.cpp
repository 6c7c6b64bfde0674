/*
 * Keeps the player's switches and volumes in memory and in the settings, and passes calls on to
 * QZSound under them. Whichever function runs first builds the one Choices object, which reads the
 * stored values and prepares QZSound; later changes go through Change, which saves them, and then
 * on to the player where needed.
 */
#include "platform/runtime/sound_helper.h"

#include "engine/audio/listener.h"
#include "engine/device/settings.h"
#include "platform/runtime/sound/qz_sound.h"

namespace dawdle::QZSoundHelper {
namespace {

constexpr std::string_view kMasterKey = "Sound.volumeMaster";
constexpr std::string_view kSfxVolumeKey = "Sound.volumeSFX";
constexpr std::string_view kBgmVolumeKey = "Sound.volumeBGM";

/// The player's choices, which are read and applied at the first use.
struct Choices {
    // A missing key counts as on; a stored value other than 1 counts as off.
    bool enableSFX = Settings::GetInt(kEnableSfxKey, 1) == 1;
    bool enableBGM = Settings::GetInt(kEnableBgmKey, 1) == 1;
    float volumeMaster = Settings::GetFloat(kMasterKey, 1);
    float volumeSFX = Settings::GetFloat(kSfxVolumeKey, 1);
    float volumeBGM = Settings::GetFloat(kBgmVolumeKey, 1);

    Choices() {
        // Asks QZSound::Instance rather than Player, which would reach for the Choices object
        // while it is still being built. The members above already hold their stored values here.
        QZSound::Instance().Initialize();
        QZSound::Instance().SetVolumeSFX(volumeSFX);
        QZSound::Instance().SetVolumeBGM(volumeBGM);
        Listener::SetGameVolume(volumeMaster);
    }
};

Choices& Chosen() {
    static Choices choices;
    return choices;
}

QZSound& Player() {
    // Makes sure that QZSound is initialized before a caller gets it.
    Chosen();
    return QZSound::Instance();
}

/// Stores a choice; false when it was that already.
template <class T>
bool Change(T& choice, T value, std::string_view key) {
    // exchange returns the old value: 0.5 set over 0.5 is equal and writes nothing, while 0.8 over
    // 0.5 is stored and lets the caller act on it.
    if (std::exchange(choice, value) == value) return false;
    if constexpr (std::same_as<T, bool>) {
        Settings::SetInt(key, value);
    } else {
        Settings::SetFloat(key, value);
    }
    Settings::Save();
    return true;
}

} // namespace

bool EnableSFX() {
    return Chosen().enableSFX;
}

void SetEnableSFX(bool on) {
    // Sounds already playing go on; only later Play calls are dropped.
    Change(Chosen().enableSFX, on, kEnableSfxKey);
}

bool EnableBGM() {
    return Chosen().enableBGM;
}

void SetEnableBGM(bool on) {
    // Music fades only on a real switch from on to off. Switching on starts nothing, as PlayBGM
    // calls made in the meantime were dropped, not kept.
    if (Change(Chosen().enableBGM, on, kEnableBgmKey) && !on) StopBGMAll(true);
}

float VolumeMaster() {
    return Chosen().volumeMaster;
}

void SetVolumeMaster(float volume) {
    if (Change(Chosen().volumeMaster, volume, kMasterKey)) Listener::SetGameVolume(volume);
}

float VolumeSFX() {
    return Chosen().volumeSFX;
}

void SetVolumeSFX(float volume) {
    if (Change(Chosen().volumeSFX, volume, kSfxVolumeKey)) Player().SetVolumeSFX(volume);
}

float VolumeBGM() {
    return Chosen().volumeBGM;
}

void SetVolumeBGM(float volume) {
    if (Change(Chosen().volumeBGM, volume, kBgmVolumeKey)) Player().SetVolumeBGM(volume);
}

void Play(std::string_view clipName, bool loop, float pitch) {
    if (EnableSFX()) Player().Play(clipName, VolumeSFX(), loop, pitch);
}

void Stop(std::string_view clipName) {
    Player().Stop(clipName);
}

void StopAll() {
    Player().StopAll();
}

bool IsPlaying(std::string_view clipName) {
    return Player().IsPlaying(clipName);
}

void SetMaxChannelForClip(std::string_view clipName, int maxChn) {
    Player().SetMaxChannelForClip(clipName, maxChn);
}

void PlayBGM(std::string_view clipName, int channel, bool loop, bool useFade) {
    if (EnableBGM()) Player().PlayBGM(clipName, VolumeBGM(), channel, loop, useFade);
}

void StopBGM(int channel, bool useFade, float fadeTime) {
    Player().StopBGM(channel, useFade, fadeTime);
}

void StopBGMAll(bool useFade) {
    Player().StopBGMAll(useFade);
}

} // namespace dawdle::QZSoundHelper
