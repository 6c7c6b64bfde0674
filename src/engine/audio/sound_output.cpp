/*
 * Owns the one mixer and drives it at the end of each frame. Speakers open on another thread and
 * are picked up by the frame step once ready, while the loopback opens at once; sources are
 * stepped either way.
 */
#include "engine/audio/sound_output.h"

#include <chrono>
#include <future>

#include "engine/audio/listener.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/registry.h"

namespace dawdle {
namespace {

std::unique_ptr<Mixer> mixer;
/// A sound server can take a second to answer, and the first picture should not wait for it.
std::future<std::unique_ptr<Mixer>> opening;
std::map<std::string, int> played;

void StepSound() {
    // Waiting zero seconds merely polls. `get` then empties the future, so each opening is
    // collected, and its failure logged, once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        mixer = opening.get();
        if (!mixer) Log::Warning("No sound device was found; playing without sound");
    }
    // Sources go first, so that voices they let go start to fade in this same frame.
    SoundSource::StepAll();
    if (mixer) mixer->Step(Listener::Volume() * Listener::GameVolume());
}

const FrameStep kStep(FramePhase::EndOfFrame, StepSound);
const FrameStep kShutdown(FramePhase::Shutdown, SoundOutput::Close);

} // namespace

Mixer* Mixer::Current() {
    return mixer.get();
}

void SoundOutput::OpenDevice() {
    // The old mixer must be gone first: its destructor unsets the current OpenAL context, which
    // would otherwise be the new mixer's.
    Close();
    opening = std::async(std::launch::async, Mixer::Open, Mixer::Output::Speakers);
}

bool SoundOutput::OpenLoopback() {
    Close();
    mixer = Mixer::Open(Mixer::Output::Memory);
    return mixer != nullptr;
}

void SoundOutput::Close() {
    // Waits for an opening still under way and drops its result, so that no device turns up after
    // closing.
    if (opening.valid()) opening.get();
    mixer = nullptr;
}

std::vector<float> SoundOutput::Hear(float seconds) {
    const int count = RoundToInt(seconds * SoundClip::kSampleRate);
    // Half a second is 22050 samples, all zero when there is no mixer.
    return mixer ? mixer->Render(count) : std::vector<float>(count);
}

const std::map<std::string, int>& SoundOutput::Played() {
    return played;
}

void SoundOutput::ForgetPlayed() {
    played.clear();
}

void SoundOutput::NotePlayed(const std::string& clipName) {
    ++played[clipName];
}

int SoundOutput::PlayingCount() {
    return SoundSource::PlayingCount();
}

int SoundOutput::SoundingCount() {
    return SoundSource::SoundingCount();
}

REGISTER_STATICS(SoundOutput, PlayingCount, SoundingCount, ForgetPlayed);

} // namespace dawdle
