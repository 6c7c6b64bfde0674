#include "engine/audio/listener.h"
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
    void SetUp() override { test::ProvideDocument("QZSoundSettings", "soundset", "audioClips: [tap, win, fail]"); }
    static auto& SourcesOf(const char* clip) { return QZSound::Instance().FindClipInfoByName(clip)->sources; }
    static SoundSource& Lead(const char* clip) { return *SourcesOf(clip).at(0); }
};

TEST_F(SoundChannels, EffectsShareSourcesUpToTheirCap) {
    const test::LogLines log;
    QZSoundHelper::SetMaxChannelForClip("win", 2);
    for (int copy = 0; copy < 3; ++copy) {
        QZSoundHelper::Play("tap");
        QZSoundHelper::Play("win");
    }
    EXPECT_EQ(SourcesOf("win").size(), 2u);
    EXPECT_EQ(log.Holding("ChannelCount(2) for clip[win] exceeded"), 1);
    EXPECT_EQ(SourcesOf("tap").back()->object->Path(), "+QZSound/tap_2");

    test::StepSeconds(3);
    EXPECT_TRUE(QZSoundHelper::IsPlaying("tap")) << "a clip that ran out still has its volume up";
    QZSoundHelper::Play("tap");
    EXPECT_TRUE(Lead("tap").IsPlaying());
    EXPECT_EQ(SourcesOf("tap").size(), 3u);

    QZSoundHelper::SetEnableSFX(false);
    QZSoundHelper::Play("fail");
    EXPECT_TRUE(SourcesOf("fail").empty());
    EXPECT_EQ(Settings::GetInt("Sound.enableSFX", 1), 0);
    test::ExpectError("Can't_found_audio_clip_-_boom");
    EXPECT_FALSE(QZSoundHelper::IsPlaying("boom"));
}

TEST_F(SoundChannels, MusicFadesOutRestsAndFadesIn) {
    Settings::SetFloat("Sound.volumeBGM", 0.8f);
    QZSoundHelper::PlayBGM("win", 0, true, false);
    QZSoundHelper::PlayBGM("fail");
    test::StepSeconds(0.65f);
    EXPECT_EQ(Lead("win").volume, 0);
    EXPECT_FALSE(Lead("fail").IsPlaying());
    test::StepSeconds(0.2f);
    EXPECT_TRUE(Lead("fail").IsPlaying());
    EXPECT_LT(Lead("fail").volume, 0.3f);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(Lead("win").IsPlaying());

    QZSoundHelper::SetVolumeSFX(0.1f);
    QZSoundHelper::PlayBGM("fail");
    test::StepSeconds(2);
    EXPECT_TRUE(Lead("fail").IsPlaying());
    EXPECT_EQ(Lead("fail").volume, 0.8f);

    QZSoundHelper::SetEnableBGM(false);
    test::StepSeconds(0.25f);
    EXPECT_TRUE(QZSoundHelper::IsPlaying("fail"));
    test::StepSeconds(0.3f);
    EXPECT_FALSE(QZSoundHelper::IsPlaying("fail") || Lead("fail").IsPlaying());
}

TEST_F(SoundChannels, MusicStoppedBeforeItBeganStaysStopped) {
    QZSoundHelper::PlayBGM("win");
    QZSoundHelper::StopBGM();
    test::StepSeconds(1);
    EXPECT_FALSE(Lead("win").IsPlaying());
}

TEST_F(SoundChannels, SettingUpKeepsTheBoxMuted) {
    Settings::SetFloat("Sound.volumeMaster", 0.5f);
    Listener::SetVolume(0);
    QZSoundHelper::Play("tap");
    EXPECT_EQ(Listener::Volume(), 0);
    EXPECT_EQ(Listener::GameVolume(), 0.5f);
}

TEST(OlderSound, PlaysThroughTheScenesManager) {
    test::ExpectError("Play_-_SoundManager_Instance_is_null");
    Sound::Play("tap");
    test::Spawn("SoundManager: {clips: [tap, win, fail]}");
    for (int turn = 0; turn < 4; ++turn) {
        Sound::Play("tap");
        EXPECT_TRUE(Sound::IsPlaySound("tap"));
        Sound::Stop("tap");
    }
    EXPECT_EQ(FindObject("+SoundManager")->ChildCount(), 3);

    Sound::PlayBGM("win", 0.6f);
    test::StepSeconds(1);
    Sound::PlayBGM("fail", 0.4f);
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
    EXPECT_TRUE(music->mute && music->volume == 0);
    AudioObserver::SetSFX(false);
    AudioObserver::SetBGM(true);
    EXPECT_TRUE(!music->mute && music->volume == 0.25f);
}

} // namespace
} // namespace dawdle
