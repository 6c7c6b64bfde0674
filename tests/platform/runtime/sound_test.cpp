/*
 * Plays clips through two separate sound systems, QZSound behind QZSoundHelper and a scene's
 * SoundManager behind Sound, then steps simulated time and reads what became of their sources. A
 * clip list has to exist first: a provided settings document for the one, a spawned object for the
 * other. Many checks look at the sources themselves, because a clip may count as playing by name
 * while its source has already run out. The lengths of time stepped matter, since each places a
 * check inside a certain phase of a fade or of a clip.
 */
#include "engine/audio/listener.h"
#include "engine/audio/sound_output.h"
#include "engine/device/settings.h"
#include "platform/runtime/sound/audio_observer.h"
#include "platform/runtime/sound/qz_sound.h"
#include "platform/runtime/sound/sound_manager.h"
#include "platform/runtime/sound_helper.h"
#include "support/log_lines.h"
#include "support/made_content.h"

namespace dawdle {
namespace {

class SoundChannels : public testing::Test {
protected:
    void SetUp() override { test::ProvideDocument("QZSoundSettings", "soundset", "audioClips: [tick, win, fail]"); }
    // Returns the live list by reference, so a later Play shows in it. The name must be one of the
    // provided clips, because the lookup's result is dereferenced directly.
    static auto& SourcesOf(const char* clip) { return QZSound::Instance().FindClipInfoByName(clip)->sources; }
    static SoundSource& Lead(const char* clip) { return *SourcesOf(clip).at(0); }
};

TEST_F(SoundChannels, EffectsShareSourcesUpToTheirCap) {
    const test::LogLines log;
    QZSoundHelper::SetMaxChannelForClip("win", 2);
    // No time passes between the rounds, so no source falls free. The third "win" meets its cap of
    // 2 and logs one line, while the uncapped "tick" grows to three sources, numbered from 0.
    for (int copy = 0; copy < 3; ++copy) {
        QZSoundHelper::Play("tick");
        QZSoundHelper::Play("win");
    }
    EXPECT_EQ(SourcesOf("win").size(), 2u);
    EXPECT_EQ(log.Holding("ChannelCount(2) for clip[win] exceeded"), 1);
    EXPECT_EQ(SourcesOf("tick").back()->object->Path(), "+QZSound/tick_2");

    test::StepSeconds(3);
    EXPECT_TRUE(QZSoundHelper::IsPlaying("tick")) << "a clip that ran out still has its volume up";
    // The clip has run out by now, so this Play takes the first source again and the count stays
    // at 3.
    QZSoundHelper::Play("tick");
    EXPECT_TRUE(Lead("tick").IsPlaying());
    EXPECT_EQ(SourcesOf("tick").size(), 3u);

    QZSoundHelper::SetEnableSFX(false);
    QZSoundHelper::Play("fail");
    EXPECT_TRUE(SourcesOf("fail").empty());
    // The fallback of 1 differs from the expected 0, so this passes only if the switch was really
    // stored.
    EXPECT_EQ(Settings::GetInt("Sound.enableSFX", 1), 0);
    test::ExpectError("Can't_found_audio_clip_-_boom");
    EXPECT_FALSE(QZSoundHelper::IsPlaying("boom"));
}

TEST_F(SoundChannels, MusicFadesOutRestsAndFadesIn) {
    Settings::SetFloat("Sound.volumeBGM", 0.8f);
    QZSoundHelper::PlayBGM("win", 0, true, false);
    QZSoundHelper::PlayBGM("fail");
    // At 0.65 s the old music is down to 0 and the new one has not begun, so a silent rest lies
    // between them. At 0.85 s the new one sounds below 0.3 on its way up to 0.8.
    test::StepSeconds(0.65f);
    EXPECT_EQ(Lead("win").volume, 0);
    EXPECT_FALSE(Lead("fail").IsPlaying());
    test::StepSeconds(0.2f);
    EXPECT_TRUE(Lead("fail").IsPlaying());
    EXPECT_LT(Lead("fail").volume, 0.3f);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(Lead("win").IsPlaying());

    // The effects' volume must not touch music, and asking again for the music already playing
    // must neither stop it nor keep it from its full 0.8.
    QZSoundHelper::SetVolumeSFX(0.1f);
    QZSoundHelper::PlayBGM("fail");
    test::StepSeconds(2);
    EXPECT_TRUE(Lead("fail").IsPlaying());
    EXPECT_EQ(Lead("fail").volume, 0.8f);

    // Switching music off is a fade too: after 0.25 s it still counts as playing, and by 0.55 s
    // both the name and the source have stopped.
    QZSoundHelper::SetEnableBGM(false);
    test::StepSeconds(0.25f);
    EXPECT_TRUE(QZSoundHelper::IsPlaying("fail"));
    test::StepSeconds(0.3f);
    EXPECT_FALSE(QZSoundHelper::IsPlaying("fail") || Lead("fail").IsPlaying());
}

TEST(SoundTakesByName, TheBareNamePlaysOneTakeAndCoversThemAll) {
    // A clip called `chime` beside a `chime1`, as a sound and the first of a row of others may be named.
    struct MadeSound : test::MadeResource {
        // Both names get the bytes of the tick sound; only the listed asset path differs from one
        // mount to the other.
        explicit MadeSound(const std::string& name)
            : MadeResource("", *Content::Read("common/tick.sound")), listed{.assets = {"common/" + name + ".sound"}} {}
        const ContentIndex& Index() const override { return listed; }
        ContentIndex listed;
    };
    for (const char* name : {"chime", "chime1"}) Content::Mount(std::make_shared<MadeSound>(name));
    test::ProvideDocument("QZSoundSettings", "soundset", "audioClips: [pop1, pop2, pop3, chime, chime1]");
    // Counts the different takes heard since the last ForgetPlayed, not the plays: pop1 heard
    // twice still adds 1.
    const auto taken = [] {
        int count = 0;
        for (const char* take : {"pop1", "pop2", "pop3"}) count += SoundOutput::Played().contains(take);
        return count;
    };
    QZSoundHelper::Play("pop");
    QZSoundHelper::Play("pop");
    EXPECT_EQ(taken(), 2) << "never the same take twice in a row";
    QZSoundHelper::Stop("pop");
    // Without this the two takes heard above would still count, and a single new one would be
    // enough to reach the 3 expected below.
    SoundOutput::ForgetPlayed();

    // Capped at one each, the third of three at once finds the one take left free.
    QZSoundHelper::SetMaxChannelForClip("pop", 1);
    for (int shot = 0; shot < 3; ++shot) QZSoundHelper::Play("pop");
    EXPECT_EQ(taken(), 3);
    for (const char* take : {"pop1", "pop2", "pop3"}) {
        const auto& sources = QZSound::Instance().FindClipInfoByName(take)->sources;
        ASSERT_EQ(sources.size(), 1u) << take;
        EXPECT_TRUE(sources[0]->IsPlaying()) << take;
    }
    QZSoundHelper::Stop("pop");
    EXPECT_FALSE(QZSound::Instance().FindClipInfoByName("pop3")->sources[0]->IsPlaying());

    // A clip of the bare name is itself, and its numbered neighbours are other sounds.
    QZSoundHelper::Play("chime");
    EXPECT_TRUE(QZSoundHelper::IsPlaying("chime") && !QZSoundHelper::IsPlaying("chime1"));
}

TEST(SoundTakesByName, CopiesStartedTogetherAreOtherTakesAndShareTheirLoudness) {
    test::ProvideDocument("QZSoundSettings", "soundset", "audioClips: [pop1, pop2, pop3, tick]");
    // Sources that have finished stay in the list, so only those still playing are taken.
    const auto volumes = [](const char* take) {
        std::vector<float> found;
        for (const auto& source : QZSound::Instance().FindClipInfoByName(take)->sources) {
            if (source->IsPlaying()) found.push_back(source->volume);
        }
        return found;
    };
    // No frame passes between these plays, so all three count as started together. Each gets
    // 1/sqrt(3), about 0.577, which keeps the sum of their squares at 1.
    for (int copy = 0; copy < 3; ++copy) QZSoundHelper::Play("pop");
    QZSoundHelper::Play("tick");
    for (const char* take : {"pop1", "pop2", "pop3"}) {
        ASSERT_EQ(volumes(take).size(), 1u) << take;
        EXPECT_NEAR(volumes(take)[0], 1 / std::sqrt(3.f), 1e-4f) << take;
    }
    EXPECT_EQ(volumes("tick"), std::vector{1.f}) << "another sound keeps its own";

    // A copy a frame later sounds over their attack and takes its share, leaving theirs as they are.
    test::Step();
    QZSoundHelper::Play("pop");
    std::vector<float> all;
    for (const char* take : {"pop1", "pop2", "pop3"}) std::ranges::copy(volumes(take), std::back_inserter(all));
    // Which take the fourth copy falls on is not fixed, so the volumes are sorted: its 1/sqrt(4) =
    // 0.5 comes first, and the older copies follow with their unchanged 0.577.
    std::ranges::sort(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FLOAT_EQ(all[0], 0.5f);
    EXPECT_NEAR(all[1], 1 / std::sqrt(3.f), 1e-4f);

    test::StepSeconds(0.2f);
    QZSoundHelper::Play("pop");
    int full = 0;
    // Copies from before hold 0.577 or 0.5 if they still sound, so exactly one volume of 1 means
    // that only the newest is at full loudness.
    for (const char* take : {"pop1", "pop2", "pop3"}) full += std::ranges::count(volumes(take), 1.f);
    EXPECT_EQ(full, 1) << "one that comes later has its whole loudness";
}

TEST_F(SoundChannels, MusicStoppedBeforeItBeganStaysStopped) {
    QZSoundHelper::PlayBGM("win");
    // No frame has passed since PlayBGM, so the stop has to cancel a start that is still pending,
    // not fade out something audible.
    QZSoundHelper::StopBGM();
    test::StepSeconds(1);
    EXPECT_FALSE(Lead("win").IsPlaying());
}

TEST_F(SoundChannels, SettingUpKeepsTheBoxMuted) {
    Settings::SetFloat("Sound.volumeMaster", 0.5f);
    Listener::SetVolume(0);
    // This first Play sets the sound up. The stored master volume must arrive as the game's own
    // volume, while the listener's volume of 0 stays.
    QZSoundHelper::Play("tick");
    EXPECT_EQ(Listener::Volume(), 0);
    EXPECT_EQ(Listener::GameVolume(), 0.5f);
}

TEST(OlderSound, PlaysThroughTheScenesManager) {
    test::ExpectError("Play_-_SoundManager_Instance_is_null");
    Sound::Play("tick");
    test::Spawn("SoundManager: {clips: [tick, win, fail]}");
    // Four rounds leave only three children, so stopped sources are used again and not added for
    // each play.
    for (int turn = 0; turn < 4; ++turn) {
        Sound::Play("tick");
        EXPECT_TRUE(Sound::IsPlaySound("tick"));
        Sound::Stop("tick");
    }
    EXPECT_EQ(FindObject("+SoundManager")->ChildCount(), 3);

    Sound::PlayBGM("win", 0.6f);
    test::StepSeconds(1);
    Sound::PlayBGM("fail", 0.4f);
    // The change of music is gradual: "win" still plays 0.7 s after "fail" was asked for, and
    // "fail" is playing by 1.4 s.
    test::StepSeconds(0.7f);
    EXPECT_TRUE(Sound::IsPlaySound("win"));
    test::StepSeconds(0.7f);
    EXPECT_TRUE(Sound::IsPlaySound("fail"));
    EXPECT_EQ(FindObject("+SoundManager")->Child(0)->Get<SoundSource>()->volume, 0.4f);
    Sound::SetEnableBGM(false);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(Sound::IsPlaySound("fail"));
    test::ExpectError("PlayBGM_-_bgm_is_null");
    SoundManager::Instance()->PlayBGM("win", 1, 9, true, true);
}

TEST(OlderSound, AnObserverFollowsItsOwnSwitch) {
    const auto music = test::Spawn("{SoundSource: {volume: 0.5}, AudioObserver: {sfx: false}}")->Get<SoundSource>();
    AudioObserver::SetBGM(false);
    AudioObserver::SetVolume(0.5f);
    // With `sfx: false` the source obeys the music switch alone. Its own 0.5 must outlive the
    // muted 0, as it returns below as 0.5 * 0.5 = 0.25 although effects are off.
    EXPECT_TRUE(music->mute && music->volume == 0);
    AudioObserver::SetSFX(false);
    AudioObserver::SetBGM(true);
    EXPECT_TRUE(!music->mute && music->volume == 0.25f);
}

} // namespace
} // namespace dawdle
