/*
 * Plays effects and music by clip name from one growing list of sources, in which a music
 * channel's number is its index. OnCreate fills the clip table and makes the music sources; an
 * effect then takes an idle source or a new one, while music stays on its channel's source and can
 * fade in and out. `Sound` checks its switches before starting anything, and does without when
 * there is no manager.
 */
#include "platform/runtime/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/listener.h"
#include "engine/device/settings.h"
#include "engine/tween/tween.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/sound/fades.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle {
namespace {

/// Effects look for a free source from here on, however many music channels there are.
constexpr std::size_t kFirstEffectSource = 2;

// PlayBGM and StopBGM share this id, so that either can end a fade that the other left running on
// the channel.
std::string FadeId(int channel) {
    return fmt::format("BGM_Fade{}", channel);
}

// Stopping a source does not clear its clip here, so the name alone would also match sounds that
// are over.
bool Plays(const Ref<SoundSource>& source, std::string_view soundName) {
    return source->IsPlaying() && source->clip.Name() == soundName;
}

void Start(Ref<SoundSource> source, const Asset<SoundClip>& clip, bool loop) {
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

} // namespace

REGISTER_COMPONENT(SoundManager, clips, BGMChannelCount);

void SoundManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!IsValid()) return;
    sounds = Object::Create("+SoundManager");
    if (clips.empty()) return Debugger::LogWarning("SoundManager.Awake : no clips");
    for (const auto& clip : clips) {
        // The first clip wins when two share a name; empty slots in the list are skipped.
        if (clip) audioClips.emplace(clip.Name(), clip);
    }
    // These must be the first sources made, since PlayBGM uses the channel number as an index into
    // soundPlayers.
    for (int channel = 0; channel < BGMChannelCount; ++channel) {
        CreateAudioSource();
        bgmChannels.insert(channel);
    }
}

void SoundManager::Play(std::string_view soundName, float volume, float pitch, bool loop) {
    const auto clip = FindClip(soundName);
    if (!clip) return;
    const Ref<SoundSource> source = GetSoundPlayer();
    source->volume = volume;
    source->pitch = pitch;
    Start(source, clip, loop);
}

void SoundManager::Stop(std::string_view soundName) {
    // The music channels are searched too, so music of that name stops at once, without a fade, as
    // does every copy of an effect.
    for (const auto& source : soundPlayers) {
        if (Plays(source, soundName)) source->Stop();
    }
}

bool SoundManager::IsPlaySound(std::string_view soundName) const {
    return std::ranges::any_of(soundPlayers, [&](const auto& source) { return Plays(source, soundName); });
}

void SoundManager::PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade) {
    Debugger::Log(fmt::format("SoundManager.PlayBGM : {} ch:{}", soundName, channel));
    if (Quillora::NativeInterface::IsMusicPlaying()) return;
    const auto clip = FindClip(soundName);
    if (!clip) return;
    // Ends a fade still pending on this channel before the checks below read the source, so that
    // it does not work against the new one.
    Tween::CompleteById(FadeId(channel));
    if (!Debugger::Assert(channel >= 0 && channel < std::ssize(soundPlayers), "SoundManager : PlayBGM - bgm is null"))
        return;
    // A channel past BGMChannelCount gets here when a source exists at its index; noting it lets
    // StopBGM and SetBGMVolume reach it.
    bgmChannels.insert(channel);

    const Ref<SoundSource> bgm = soundPlayers[channel];
    if (Plays(bgm, soundName)) return;
    if (!bgm->IsPlaying()) {
        bgm->volume = useFade ? 0 : volume;
        if (useFade) FadeVolume(bgm, volume).Id(FadeId(channel));
    } else if (useFade) {
        // Another clip is playing: it fades to 0, a pause follows, then the clip is swapped and
        // the volume climbs again. The callback runs after this call has returned, so it holds
        // copies. The return keeps the Start below from cutting the old music off at once.
        Tween::Sequence(bgm)
            .Id(FadeId(channel))
            .Append(FadeVolume(bgm, 0))
            .AppendInterval(kSilenceBetweenMusic)
            .AppendCallback([=] { Start(bgm, clip, loop); })
            .Append(FadeVolume(bgm, volume));
        return;
    }
    Start(bgm, clip, loop);
}

void SoundManager::StopBGM() {
    for (const int channel : bgmChannels) {
        const Ref<SoundSource> bgm = soundPlayers[channel];
        if (!Debugger::Assert(bgm, "SoundManager : StopBGM - bgm is null") || !bgm->IsPlaying()) continue;
        Tween::CompleteById(FadeId(channel));
        // The source goes on playing until its fade is over, so IsPlaying stays true for that
        // time.
        FadeVolume(bgm, 0).Id(FadeId(channel)).OnComplete(bgm, [bgm] { bgm->Stop(); });
    }
}

void SoundManager::SetBGMVolume(float volume) {
    for (const int channel : bgmChannels) soundPlayers[channel]->volume = volume;
}

Ref<SoundSource> SoundManager::CreateAudioSource() {
    Debugger::Assert(sounds, "SoundManager : CreateAudioSource - SoundPlayer Sceneobject parent is null");
    return soundPlayers.emplace_back(Object::Create("SoundPlayer", sounds)->Add<SoundSource>());
}

Ref<SoundSource> SoundManager::GetSoundPlayer() {
    // With two music channels, the first effect finds nothing from index 2 on and gets a new
    // source there. A second one during it gets index 3; once the first has ended, index 2 is used
    // again.
    for (std::size_t index = kFirstEffectSource; index < soundPlayers.size(); ++index) {
        if (!soundPlayers[index]->IsPlaying()) return soundPlayers[index];
    }
    return CreateAudioSource();
}

Asset<SoundClip> SoundManager::FindClip(std::string_view soundName) const {
    if (const auto found = audioClips.find(soundName); found != audioClips.end()) return found->second;
    Debugger::LogWarning(fmt::format("Can't found audio clip - {}", soundName));
    return {};
}

namespace Sound {
namespace {

/// Read at the first use.
struct Switches {
    bool enableSFX = Settings::GetInt(QZSoundHelper::kEnableSfxKey, 1) == 1;
    bool enableBGM = Settings::GetInt(QZSoundHelper::kEnableBgmKey, 1) == 1;
};

Switches& TheSwitches() {
    static Switches switches;
    return switches;
}

void Store(std::string_view key, bool on) {
    Settings::SetInt(key, on);
    Settings::Save();
}

/// It does not ask `Instance`, whose temporary manager would have no clips.
Ref<SoundManager> ManagerFor(std::string_view operation) {
    Debugger::Assert(SoundManager::instance,
                     fmt::format("SoundManager : {} - SoundManager Instance is null", operation));
    return SoundManager::instance;
}

} // namespace

bool EnableSFX() {
    return TheSwitches().enableSFX;
}

void SetEnableSFX(bool on) {
    TheSwitches().enableSFX = on;
    Store(QZSoundHelper::kEnableSfxKey, on);
}

bool EnableBGM() {
    return TheSwitches().enableBGM;
}

void SetEnableBGM(bool on) {
    TheSwitches().enableBGM = on;
    // StopBGM does not look at the switch, so it still works with the flag already off.
    if (!on) StopBGM();
    Store(QZSoundHelper::kEnableBgmKey, on);
}

void Play(std::string_view soundName, float volume, float pitch, bool loop) {
    if (!EnableSFX()) return;
    if (const auto manager = ManagerFor("Play")) manager->Play(soundName, volume, pitch, loop);
}

void PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade) {
    if (!EnableBGM()) return;
    if (const auto manager = ManagerFor("PlayBGM")) manager->PlayBGM(soundName, volume, channel, loop, useFade);
}

void StopBGM() {
    if (const auto manager = ManagerFor("StopBGM")) manager->StopBGM();
}

void Stop(std::string_view soundName) {
    if (const auto manager = ManagerFor("Stop")) manager->Stop(soundName);
}

void StopByName(std::string_view soundName) {
    if (const auto manager = ManagerFor("StopByName")) manager->Stop(soundName);
}

bool IsPlaySound(std::string_view soundName) {
    const auto manager = ManagerFor("IsPlaySound");
    return manager && manager->IsPlaySound(soundName);
}

void SetBGMVolume(float volume) {
    if (const auto manager = ManagerFor("SetBGMVolume")) manager->SetBGMVolume(volume);
}

void SetVolume(float vol) {
    Listener::SetGameVolume(vol);
}

} // namespace Sound
} // namespace dawdle
