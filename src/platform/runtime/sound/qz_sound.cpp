/*
 * Plays effects and music by clip name from tables that Initialize fills, so it has to run before
 * a name can be found. Each clip has a ClipInfo with a growing or capped list of sources, all
 * under one holder object that is kept across scenes. Play takes a free source, choosing among
 * numbered takes and sharing the loudness between copies that start together. Music adds channels:
 * clipsForBGM holds the clip last put on each, and a fade id per channel lets a new request end
 * the old fade first.
 */
#include "platform/runtime/sound/qz_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/settings_asset.h"
#include "platform/runtime/sound/fades.h"

namespace dawdle {
namespace {

Ref<Object> soundParent;
/// Copies of one sound that start within this many frames are heard together, the later over the attack of the earlier.
constexpr int kTogetherFrames = 6;

Ref<Object> SoundParent() {
    if (!soundParent) {
        soundParent = Object::Create("+QZSound");
        KeepAcrossScenes(soundParent);
    }
    return soundParent;
}

std::string FadeId(int channel) {
    return fmt::format("BGM_Fade_{}", channel);
}

bool IsBusy(const Ref<SoundSource>& source) {
    return source && source->IsPlaying();
}

/// `outgoing` is the clip that sounds on the channel, if one does.
void CrossFade(QZSound::ClipInfo* outgoing, QZSound::ClipInfo* incoming, float volume, int channel, bool loop) {
    // With an outgoing clip the new one starts after 0.8 s (0.5 fade and 0.3 silence) and is at
    // full volume after 1.3 s. Without one it starts at once.
    const Tween sequence = Tween::Sequence(SoundParent()).Id(FadeId(channel));
    if (outgoing) {
        sequence.Append(FadeVolume(outgoing->GetPlayer(0), 0));
        sequence.AppendInterval(kSilenceBetweenMusic);
    }
    const Ref<SoundSource> lead = incoming->GetPlayer(0);
    const float from = lead->volume;
    sequence.AppendCallback([=] {
        incoming->Play(volume, loop, 1);
        // Play has just set the full volume; going back to the old one lets the fade-in begin
        // there without a burst.
        lead->volume = from;
    });
    sequence.Append(Tween::Between(lead, from, volume, kSoundFadeSeconds, [lead](float now) { lead->volume = now; }));
    if (outgoing) sequence.AppendCallback([outgoing] { outgoing->Stop(); });
}

} // namespace

REGISTER_ASSET(QZSound);

QZSound::ClipInfo::ClipInfo(Asset<SoundClip> clip, int max) : clip(std::move(clip)) {
    SetMaxChannel(max);
}

// Adds sources until `idx` exists: index 2 with one source present makes two more. They start at
// volume 0 because ClipInfo::IsPlaying takes a volume above 0 for a playing sound.
Ref<SoundSource> QZSound::ClipInfo::GetPlayer(int idx) {
    while (std::ssize(sources) <= idx) {
        const auto holder = Object::Create(fmt::format("{}_{}", clip.Name(), sources.size()), SoundParent());
        sources.push_back(holder->Add<SoundSource>([](SoundSource& source) { source.volume = 0; }));
    }
    return sources[idx];
}

bool QZSound::ClipInfo::Full() const {
    // A cap of 0 or less means no limit, so such a clip is never full.
    return maxCnt > 0 && std::ranges::all_of(sources, IsBusy);
}

Ref<SoundSource> QZSound::ClipInfo::Play(float volume, bool loop, float pitch) {
    const auto free = std::ranges::find_if_not(sources, IsBusy);
    if (free == sources.end() && maxCnt > 0) {
        if (Instance().warnOnSkip) {
            Log::DeveloperWarning("QZSoundHelper : ChannelCount({}) for clip[{}] exceeded. skipping..", maxCnt,
                                  clip.Name());
        }
        return {};
    }
    // When every source of an uncapped clip is busy, `free` is the end: with 3 busy ones the index
    // is 3, and GetPlayer makes the fourth.
    const Ref<SoundSource> source = GetPlayer(static_cast<int>(free - sources.begin()));
    if (!source) return {}; // the app is shutting down
    source->clip = clip;
    source->loop = loop;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    return source;
}

void QZSound::ClipInfo::Stop() {
    for (const auto& source : sources) {
        if (!IsBusy(source)) continue;
        // IsPlaying goes by the volume, so stopping has to bring it to 0 too.
        source->volume = 0;
        source->Stop();
    }
}

void QZSound::ClipInfo::SetVolume(float vol) {
    for (const auto& source : sources) source->volume = vol;
}

void QZSound::ClipInfo::SetPitch(float amount) {
    for (const auto& source : sources) source->pitch = amount;
}

void QZSound::ClipInfo::SetMaxChannel(int max) {
    maxCnt = max;
    // A capped clip needs all its sources in advance, since Play adds one only where there is no
    // cap.
    if (max > 0) GetPlayer(max - 1);
}

// Judged by volume and not by the source's own state, so music that has faded to 0 counts as
// silent even before it is stopped.
bool QZSound::ClipInfo::IsPlaying() const {
    return std::ranges::any_of(sources, [](const auto& source) { return source && source->volume > 0; });
}

QZSound& QZSound::Instance() {
    static auto instance = LoadSettingsAsset<QZSound>(themeSettingsAssetName);
    return instance;
}

void QZSound::Initialize() {
    if (!audioClips.empty()) SoundParent();
    for (const auto& clip : audioClips) {
        // Of several clips with one name the first is kept. The 0 leaves it uncapped, and no
        // source is made until one is needed.
        if (clip) clipDic.try_emplace(clip.Name(), clip, 0);
    }
    // `pop1`, `pop2`... are the takes of `pop`, where no clip is called that.
    std::map<std::string, std::vector<Asset<SoundClip>>, std::less<>> found;
    for (const auto& [name, info] : clipDic) {
        // Cuts the digits off the end: "pop12" gives "pop". A name without them stays as long as
        // it was and is passed over.
        const std::string bare = name.substr(0, name.find_last_not_of("0123456789") + 1);
        if (bare.size() < name.size() && !clipDic.contains(bare)) found[bare].push_back(info.clip);
    }
    for (auto& [bare, clips] : found) takes.try_emplace(bare, std::move(clips));
}

// A row name stands for all its takes, so stopping "pop" stops `pop1` and `pop2`. Any other name
// gives one clip, or an empty list after a failed assertion.
std::vector<QZSound::ClipInfo*> QZSound::InfosOf(std::string_view name) {
    const auto taken = takes.find(name);
    if (taken == takes.end()) {
        ClipInfo* info = FindClipInfoByName(name);
        return info ? std::vector{info} : std::vector<ClipInfo*>{};
    }
    std::vector<ClipInfo*> infos;
    for (const auto& clip : taken->second.All()) infos.push_back(&clipDic.find(clip.Name())->second);
    return infos;
}

// The pointer leads into clipDic and is kept in clipsForBGM and startedLately, so an entry must
// not be erased or moved while they hold it.
QZSound::ClipInfo* QZSound::FindClipInfoByName(std::string_view clipName) {
    if (const auto found = clipDic.find(clipName); found != clipDic.end()) return &found->second;
    Debugger::Assert(false, fmt::format("Can't found audio clip - {}", clipName));
    return nullptr;
}

void QZSound::Play(std::string_view clipName, float volume, bool loop, float pitch) {
    const auto taken = takes.find(clipName);
    ClipInfo* info = taken != takes.end() ? PickTake(taken->second, clipName) : FindClipInfoByName(clipName);
    if (!info) return;
    if (const Ref<SoundSource> source = info->Play(volume, loop, pitch)) ShareLoudness(clipName, info, source, volume);
}

QZSound::ClipInfo* QZSound::PickTake(SoundTakes& row, std::string_view name) {
    const auto infoOf = [this](const Asset<SoundClip>& clip) { return &clipDic.find(clip.Name())->second; };
    const auto startedAlready = [&](const ClipInfo* info) {
        const auto found = startedLately.find(name);
        return found != startedLately.end() && std::ranges::any_of(found->second, [info](const Started& started) {
                   // A copy started in frame 100 still counts in frame 105, but not in 106.
                   return started.info == info && Time::FrameCount() - started.frame < kTogetherFrames;
               });
    };
    ClipInfo* info = infoOf(row.Next());
    // A take that has all the copies it may have gives way to one that is free; two copies of one take started
    // together are only the same sound louder, where another take makes them sound as two.
    for (const auto& clip : row.All()) {
        // Once `info` has room it stays. If every take is full, the last of the row is left, and
        // Play then skips it.
        if (info->Full()) info = infoOf(clip);
    }
    for (const auto& clip : row.All()) {
        ClipInfo* other = infoOf(clip);
        // `info` is tested anew each time round, so the first suitable take wins. If there is
        // none, the choice stands and the same take sounds twice.
        if (startedAlready(info) && !other->Full() && !startedAlready(other)) info = other;
    }
    return info;
}

// Called after each successful start, under the requested name, so the takes of a row share one
// list.
void QZSound::ShareLoudness(std::string_view name, ClipInfo* info, Ref<SoundSource> source, float volume) {
    const int now = Time::FrameCount();
    auto& started = startedLately[std::string(name)];
    std::erase_if(started, [now](const Started& each) { return now - each.frame >= kTogetherFrames; });
    started.push_back({info, std::move(source), volume, now});
    // Their power adds up to one copy's, as for sounds that do not keep step. Those of earlier frames sound already
    // and keep their volume.
    const float share = 1 / std::sqrt(static_cast<float>(started.size()));
    for (const Started& each : started) {
        // The list holds the volume asked for, not the shared one, so a recount does not compound.
        // Two copies at volume 1 in one frame both end at about 0.71, four at 0.5. A third copy
        // three frames later gets about 0.58 and leaves the first two alone.
        if (each.frame == now && each.source) each.source->volume = each.volume * share;
    }
}

void QZSound::Stop(std::string_view clipName) {
    for (ClipInfo* info : InfosOf(clipName)) info->Stop();
}

void QZSound::StopAll() {
    for (auto& [name, info] : clipDic) info.Stop();
}

bool QZSound::IsPlaying(std::string_view clipName) {
    return std::ranges::any_of(InfosOf(clipName), &ClipInfo::IsPlaying);
}

void QZSound::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
    for (ClipInfo* info : InfosOf(clipName)) info->SetMaxChannel(maxChn);
}

void QZSound::ReleaseSources() {
    for (auto& [name, info] : clipDic) info.sources.clear();
    // Forgotten at once, so that a source asked for before the end of the frame goes under a new holder.
    Destroy(std::exchange(soundParent, {}));
}

void QZSound::SetPitch(std::string_view clipName, float amount, bool useFade) {
    ClipInfo* info = FindClipInfoByName(clipName);
    if (!info) return;
    const std::string id = fmt::format("SetPitch_{}", clipName);
    // The earlier fade has to end first, or it would go on changing the pitch set here.
    Tween::CompleteById(id);
    if (!useFade) return info->SetPitch(amount);
    // The fade moves source 0 alone, while the direct way above sets all sources of the clip.
    const Ref<SoundSource> lead = info->GetPlayer(0);
    Tween::Field(lead, lead->pitch, amount, kSoundFadeSeconds).Id(id);
}

void QZSound::SetVolumeSFX(float volumeSFX) {
    for (auto& [name, info] : clipDic) {
        // Whatever a channel holds counts as music. StopBGM leaves the entry in place, so stopped
        // music is passed over as well.
        if (std::ranges::count(clipsForBGM, &info) == 0) info.SetVolume(volumeSFX);
    }
}

void QZSound::PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade) {
    if (Quillora::NativeInterface::IsMusicPlaying() || !Debugger::Assert(channel >= 0)) return;
    // Channels in between are filled with null: first use of channel 2 leaves 0 and 1 empty, which
    // is why readers test the pointer.
    if (channel >= std::ssize(clipsForBGM)) clipsForBGM.resize(channel + 1);
    ClipInfo* next = FindClipInfoByName(clipName);
    if (!next) return Debugger::LogError(fmt::format("QZSound.PlayBGM fail : clip not found {}", clipName));
    ClipInfo* previous = std::exchange(clipsForBGM[channel], next);
    Tween::CompleteById(FadeId(channel));

    if (!useFade) {
        // Stopping comes first because both may be the same clip, which then starts again from a
        // freed source.
        if (previous) previous->Stop();
        next->Play(volume, loop, 1);
    } else if (previous != next) {
        // A previous clip that is already silent is not faded out, so the new one need not wait.
        CrossFade(previous && previous->IsPlaying() ? previous : nullptr, next, volume, channel, loop);
    } else if (!IsBusy(next->GetPlayer(0))) {
        CrossFade(nullptr, next, volume, channel, loop);
    }
}

void QZSound::StopBGM(int channel, bool useFade, float fadeTime) {
    // A channel beyond the list was never used, which is no error; a negative or empty one fails
    // the assertion below.
    if (channel >= std::ssize(clipsForBGM)) return;
    ClipInfo* info = ClipOn(channel);
    if (!Debugger::Assert(info != nullptr)) return;
    // First, or music that is still waiting for its fade-in would start after it was stopped.
    Tween::CompleteById(FadeId(channel));
    if (!info->IsPlaying()) return;
    if (!useFade) return info->Stop();
    Tween::Sequence(SoundParent())
        .Id(FadeId(channel))
        .Append(FadeVolume(info->GetPlayer(0), 0, fadeTime))
        .AppendCallback([info] { info->Stop(); });
}

void QZSound::StopBGMAll(bool useFade) {
    for (int channel = 0; channel < std::ssize(clipsForBGM); ++channel) StopBGM(channel, useFade, kSoundFadeSeconds);
}

bool QZSound::IsPlayingBGM(int channel) const {
    return ClipOn(channel) && ClipOn(channel)->IsPlaying();
}

void QZSound::SetVolumeBGM(float volumeBGM) {
    for (ClipInfo* info : clipsForBGM) {
        // Source 0 is the one that the music fades drive, too.
        if (info) info->GetPlayer(0)->volume = volumeBGM;
    }
}

float QZSound::VolumeOfBGM() {
    return Debugger::Assert(ClipOn(0) != nullptr) ? ClipOn(0)->GetPlayer(0)->volume : 0;
}

// Null covers both a channel out of range and one that holds no clip, so callers need a single
// test.
QZSound::ClipInfo* QZSound::ClipOn(int channel) const {
    return channel >= 0 && channel < std::ssize(clipsForBGM) ? clipsForBGM[channel] : nullptr;
}

} // namespace dawdle
