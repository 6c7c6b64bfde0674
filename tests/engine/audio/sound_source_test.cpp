/*
 * Plays a clip of two tones and listens to the mixed sound, so that pitch, volume, place and
 * silence are judged by how strong each tone is. Most tests open the loopback output, start a
 * source and call Listen, which steps the game and draws the same stretch of sound from the mix.
 * As the clip is low for its first half second and high for the second, the tone heard also tells
 * how far the source has played. The remaining tests count starts and sounding voices, or run with
 * no device or a silent one.
 */
#include "engine/audio/sound_source.h"

#include <cstdlib>

#include "engine/audio/hearing.h"
#include "engine/audio/listener.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/core/loop.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

// A tenth of a second, which is what Listen returns, holds 50 whole cycles of kLow and 150 of
// kHigh, so neither tone shows up in the level of the other. At half pitch kLow makes 25, still a
// whole number.
constexpr double kLow = 500, kHigh = 1500, kFaint = 0.005;

/// Half a second of a low tone, then half a second of a high one.
Asset<SoundClip> LowThenHigh() {
    auto clip = std::make_shared<SoundClip>(SoundClip{.name = "two_tones"});
    for (int i = 0; i < SoundClip::kSampleRate; ++i) {
        const double frequency = i < SoundClip::kSampleRate / 2 ? kLow : kHigh;
        clip->samples.push_back(
            static_cast<std::int16_t>(12000 * std::sin(2 * kPi * frequency * i / SoundClip::kSampleRate)));
    }
    return clip;
}

Ref<SoundSource> NewSource() {
    return Object::Create("speaker")->Add<SoundSource>([](SoundSource& source) { source.clip = LowThenHigh(); });
}

/// Runs frames and the mix side by side, as the game does, and gives the last tenth of a second.
std::vector<float> Listen(float seconds = 0.2f) {
    std::vector<float> heard;
    for (int frame = 0; frame < RoundToInt(seconds * Time::kFramesPerSecond); ++frame) {
        Step();
        std::ranges::copy(SoundOutput::Hear(Time::kFrameStep), std::back_inserter(heard));
    }
    // Only the end is kept, so a change made just before the call has had time to take effect. At
    // least a tenth of a second must be asked for, or the first iterator falls before the start of
    // the vector.
    return {heard.end() - SoundClip::kSampleRate / 10, heard.end()};
}

TEST(SoundSource, PitchAndVolumeAreHeardLive) {
    ASSERT_TRUE(SoundOutput::OpenLoopback());
    const auto source = NewSource();
    source->Play();
    const double full = LevelAt(Listen(), kLow);
    EXPECT_GT(full, 0.1);

    source->pitch = 0.5f;
    source->volume = 0.5f;
    const auto slow = Listen();
    // Half the pitch turns 500 Hz into 250 Hz, and half the volume halves the level. The
    // listener's volume multiplies in below, which gives the quarter.
    EXPECT_NEAR(LevelAt(slow, kLow / 2), full / 2, full / 20);
    EXPECT_LT(LevelAt(slow, kLow), kFaint);

    Listener::SetVolume(0.5f);
    EXPECT_NEAR(LevelAt(Listen(), kLow / 2), full / 4, full / 20);
    source->mute = true;
    // The calls so far use 0.2 + 0.1 + 0.1 seconds of the clip and this one 0.075, which makes
    // 0.475. The low half has not run out, so the silence can only come from the mute.
    EXPECT_LT(LevelAt(Listen(0.15f), kLow / 2), kFaint);
}

TEST(SoundSource, NegativePitchPlaysBackwardsAndCanTurnRound) {
    ASSERT_TRUE(SoundOutput::OpenLoopback());
    const auto source = NewSource();
    // Backwards play starts from the clip's end: 1.0 to 0.8 is high, then 0.8 to 0.2 ends in the
    // low half. Turned round, it goes from 0.2 to 0.4, still low, and on to 0.7, which is high
    // again.
    source->pitch = -1;
    source->Play();
    EXPECT_GT(LevelAt(Listen(), kHigh), 0.1);
    EXPECT_GT(LevelAt(Listen(0.6f), kLow), 0.1);

    source->pitch = 1;
    EXPECT_GT(LevelAt(Listen(), kLow), 0.1);
    EXPECT_GT(LevelAt(Listen(0.3f), kHigh), 0.1);
    EXPECT_NEAR(source->Position(), 0.7, 0.02);
}

TEST(SoundSource, EveryWayOfStoppingFallsSilent) {
    ASSERT_TRUE(SoundOutput::OpenLoopback());
    const std::map<std::string, void (*)(SoundSource&)> ways{
        {"stop", [](SoundSource& source) { source.Stop(); }},
        {"pause", [](SoundSource& source) { source.Pause(); }},
        {"no clip", [](SoundSource& source) { source.clip = {}; }},
        {"deactivate", [](SoundSource& source) { source.object->SetActive(false); }},
        {"destroy", [](SoundSource& source) { Destroy(source.object); }}};
    // Sources of earlier rounds may still exist, so the count of zero also shows that none of them
    // has started again. Destroy takes effect during a step, which Listen provides.
    for (const auto& [name, stop] : ways) {
        const auto source = NewSource();
        source->Play();
        EXPECT_GT(LevelAt(Listen(), kLow), 0.1) << name;
        stop(*source);
        EXPECT_LT(LevelAt(Listen(), kLow), kFaint) << name;
        EXPECT_EQ(SoundOutput::PlayingCount(), 0) << name;
    }
}

TEST(SoundSource, PausesKeepThePlace) {
    ASSERT_TRUE(SoundOutput::OpenLoopback());
    const auto source = NewSource();
    source->SetPosition(0.5f);
    source->Play();
    Listen();

    Listener::SetPaused(true);
    // A whole second would run the clip out if the place moved on. The source counts as playing
    // under the listener's pause, and its own pause below is tested with the same wait. Only the
    // two audible stretches count: 0.5 + 0.2 + 0.2 = 0.9.
    EXPECT_LT(LevelAt(Listen(1), kHigh), kFaint);
    EXPECT_TRUE(source->IsPlaying());
    Listener::SetPaused(false);
    source->Pause();
    Listen(1);
    source->Play();
    EXPECT_GT(LevelAt(Listen(), kHigh), 0.1);
    EXPECT_NEAR(source->Position(), 0.9, 0.02);

    SetAppPaused(true);
    // This stretch is thrown away, so the sound has 0.02 seconds to die down before silence is
    // demanded.
    SoundOutput::Hear(0.02f);
    EXPECT_LT(LevelAt(SoundOutput::Hear(0.05f), kHigh), kFaint) << "silent although no frame ran";
}

TEST(SoundSource, OneShotsLieOverALoopAndVoicesAreReused) {
    ASSERT_TRUE(SoundOutput::OpenLoopback());
    const auto source = NewSource();
    // Three hundred starts, a frame apart, come before anything is listened for; the checks below
    // need the source to get a voice even then.
    for (int i = 0; i < 300; ++i) {
        source->Play();
        Step();
    }
    source->loop = true;
    source->Play();
    // After 1.6 seconds the loop is at about 0.6 of its second round, in the high half. The
    // one-shot starts at the low half with half the volume, so the two tones can be measured
    // apart.
    Listen(1.6f);
    source->PlayOnce(source->clip, 0.5f);
    const auto both = Listen();
    EXPECT_GT(LevelAt(both, kHigh), 0.1);
    EXPECT_NEAR(LevelAt(both, kLow) / LevelAt(both, kHigh), 0.5, 0.05);
}

TEST(SoundSource, PlayStartsTheTakesOverAndPlayOverLaysThemOnTop) {
    const auto source = Spawn("SoundSource: {takes: [pop1, pop2, pop3]}")->Get<SoundSource>();
    source->Play();
    Step();
    source->Play();
    EXPECT_EQ(SoundOutput::SoundingCount(), 1) << "one grab cuts the other off";
    source->PlayOver();
    Step();
    source->PlayOver();
    EXPECT_EQ(SoundOutput::SoundingCount(), 3);
    EXPECT_EQ(SoundOutput::PlayingCount(), 1);
    int takes = 0;
    // Draws may alternate between two takes, such as pop1, pop2, pop1, so two different names are
    // all that is certain.
    for (const char* take : {"pop1", "pop2", "pop3"}) takes += SoundOutput::Played().contains(take);
    EXPECT_GE(takes, 2) << "never the same take twice in a row";
    source->Pause();
    EXPECT_EQ(SoundOutput::SoundingCount(), 0);
}

TEST(SoundSource, WithoutADeviceItPlaysForTheClipsLengthInRealTime) {
    // OpenAL Soft reads this variable when it looks for a driver, so it must be set before the
    // device is opened.
    setenv("ALSOFT_DRIVERS", "none", 1);
    SoundOutput::OpenDevice();
    // Game time stands still, so the sound can only end by real time. At pitch 2 the clip of one
    // second lasts half a second, which falls between the 28th and the 31st frame.
    Time::SetScale(0);
    const auto source = NewSource();
    source->pitch = 2;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(28);
    EXPECT_TRUE(source->IsPlaying());
    Step(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(SoundOutput::Played().at("two_tones"), 1);
}

TEST(SoundSource, ADeviceThatOpensLateTakesUpWhatIsPlaying) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto source = NewSource();
    source->Play();
    Step(30);
    ASSERT_TRUE(SoundOutput::OpenLoopback());
    // The clip was under way for 30 frames before there was an output. Hearing the high tone shows
    // that it was joined at its place and not started anew, which would give the low one.
    EXPECT_GT(LevelAt(Listen(), kHigh), 0.1);

    source->loop = true;
    SoundOutput::OpenDevice();
    // The device may not be ready when OpenDevice returns, hence the wait; the loop keeps the
    // source from ending meanwhile.
    EXPECT_TRUE(AwaitThreads([] { return Mixer::Current() != nullptr; }));
    EXPECT_TRUE(source->IsPlaying());
}

TEST(SoundSource, PlaysOnEachActivationAndSkipsAMissingClip) {
    const auto object = Spawn("SoundSource: {clip: tick, autoPlay: true}");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(SoundOutput::Played().at("tick"), 2);

    ExpectError("no_such_sound");
    const auto source = object->Get<SoundSource>();
    source->clip = Asset<SoundClip>("common/no_such_sound");
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(SoundClip, ADamagedFileIsRefused) {
    const std::string wav = LowThenHigh()->ToWav();
    EXPECT_EQ(SoundClip::FromWav(wav).samples, LowThenHigh().Share()->samples);
    // The first three cuts end inside the header, which takes at least 44 bytes in a WAV file; the
    // last leaves far too little for a second of samples.
    for (const std::size_t kept : {0, 10, 30, 1000}) EXPECT_ANY_THROW(SoundClip::FromWav(wav.substr(0, kept)));
}

} // namespace
} // namespace dawdle::test
