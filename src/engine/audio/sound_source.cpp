/*
 * Turns the calls and fields of a source into playbacks and steps them once a frame. Playing
 * creates a `Playback` and enlists the source in a shared list; `StepAll` passes each listed
 * source's current fields to its playbacks and drops the source once it has nothing left. Field
 * changes therefore take effect at the next step, and a source outside the list costs nothing per
 * frame.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/audio/listener.h"
#include "engine/audio/playback.h"
#include "engine/core/census.h"
#include "engine/core/loop.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

std::vector<Ref<SoundSource>> sounding;
/// The frame of each sounding source's latest sound, by `Lifetime::Key`.
std::unordered_map<std::uint64_t, int> startedInFrame;

} // namespace

void SoundSource::Play() {
    if (!CanPlay()) return;
    // The flag is cleared whether or not there is a track. A paused track merely goes on, without
    // a new take or a new start frame.
    const bool resumes = std::exchange(paused, false) && HasTrack();
    if (resumes) return;
    if (takes) clip = takes.Next();
    const auto sound = clip.Share();
    track = sound ? std::make_shared<Playback>(sound, std::exchange(startAt, 0), 1) : nullptr;
    trackClip = clip;
    // Written before enlisting, because `SoundsStartedIn` expects an entry for every listed source
    // that is playing.
    startedInFrame[Lifetime(this).Key()] = Time::FrameCount();
    Enlist();
}

void SoundSource::PlayOnce(const Asset<SoundClip>& sound, float loudness) {
    if (!CanPlay() || !sound.get()) return;
    // Without a track, an old pause would hold the new sound back for no visible reason. With a
    // paused track, the one-shot waits along with it.
    if (!HasTrack()) paused = false;
    oneShots.push_back(std::make_shared<Playback>(sound.Share(), 0, loudness));
    startedInFrame[Lifetime(this).Key()] = Time::FrameCount();
    Enlist();
}

void SoundSource::PlayOver() {
    PlayOnce(takes ? takes.Next() : clip);
}

// The source stays listed; the next `StepAll` finds nothing to play and removes it.
void SoundSource::Stop() {
    track = nullptr;
    oneShots.clear();
    startAt = 0;
    paused = false;
}

void SoundSource::Pause() {
    paused = true;
}

void SoundSource::Resume() {
    paused = false;
}

bool SoundSource::IsPlaying() const {
    return !paused && (HasTrack() || !oneShots.empty());
}

float SoundSource::Position() const {
    return HasTrack() ? track->Position() : startAt;
}

void SoundSource::SetPosition(float seconds) {
    if (HasTrack()) {
        track->Seek(seconds);
    } else {
        // The clip may still change before it plays, so the upper end is left to `Playback::Seek`,
        // which clamps to the clip's length.
        startAt = std::max(seconds, 0.f);
    }
}

void SoundSource::OnEnable() {
    if (autoPlay && !HasTrack()) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundSource::OnPause(bool appPaused) {
    if (!appPaused) return;
    // No frame may follow for a long time, so the voices are let go now.
    Step(0);
    // Volume 0 silences the whole mix at once; the next `StepSound` sets the real volume again.
    if (Mixer* mixer = Mixer::Current()) mixer->Step(0);
}

void SoundSource::StepAll() {
    std::erase_if(sounding, [](const Ref<SoundSource>& source) {
        // Writing the result back to `listed` lets `Enlist` add the source again after it has been
        // dropped. A reference whose source is gone is dropped too, along with its start frame.
        if (source) source->listed = source->Step(Time::RealDelta());
        if (source && source->listed) return false;
        startedInFrame.erase(Lifetime(source).Key());
        return true;
    });
}

int SoundSource::PlayingCount() {
    return static_cast<int>(
        std::ranges::count_if(sounding, [](const auto& source) { return source && source->IsPlaying(); }));
}

int SoundSource::SoundingCount() {
    int count = 0;
    for (const auto& source : sounding) {
        if (source && !source->paused) count += source->HasTrack() + static_cast<int>(source->oneShots.size());
    }
    return count;
}

std::vector<Census::Going> Census::SoundsStartedIn(int first, int last) {
    std::vector<Going> found;
    for (const auto& source : sounding) {
        if (!source || !source->IsPlaying()) continue;
        const int frame = startedInFrame.at(Lifetime(source).Key());
        const auto clip = source->clip.get();
        if (frame >= first && frame <= last) found.push_back({source->object, clip ? clip->name : ""});
    }
    return found;
}

bool SoundSource::CanPlay() const {
    // Not `ActiveAndEnabled`: a neighbour's first hooks run before this one's, and may already play.
    return Enabled() && object->ActiveInHierarchy();
}

// Once `clip` differs from what the track began with, the track no longer counts, and the next
// `Step` discards it.
bool SoundSource::HasTrack() const {
    return track && trackClip == clip;
}

bool SoundSource::Step(float seconds) {
    const bool held = paused || Listener::Paused() || AppPaused();
    // Holding is done through pitch 0: each playback lets its voice go but keeps its place.
    // Loudness is applied later, so volume 0.5 with loudness 1.5 is heard at 0.75.
    VoiceSettings settings{.gain = mute ? 0 : Clamp01(volume), .pitch = held ? 0 : pitch};
    // One-shots are stepped before `loop` is set, since a looping one would not end by itself.
    std::erase_if(oneShots, [&](const auto& shot) { return !shot->Step(seconds, settings); });
    settings.loop = loop;
    if (!HasTrack() || !track->Step(seconds, settings)) track = nullptr;
    return track || !oneShots.empty();
}

void SoundSource::Enlist() {
    // A second entry would step the source twice a frame and make it run at double speed.
    if (!std::exchange(listed, true)) sounding.emplace_back(this);
}

REGISTER_COMPONENT(SoundSource, clip, takes, volume, pitch, loop, mute, autoPlay, Play, PlayClip, PlayOver, Stop, Pause,
                   Resume, IsPlaying, Position);

} // namespace dawdle
