#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "shell/tool.h"

namespace dawdle {

/// The mini-games' sound player: a pool of sources, the menu's click and a few shared clips.
class MyAudios : public Component {
public:
    std::vector<Ref<SoundSource>> audioSources; ///< one without a clip is free; some games drive the first themselves
    Ref<SoundSource> btnAudioSource;
    Asset<SoundClip> paiShouSussClip, paiShouSussClipShort; ///< applause
    Asset<SoundClip> hoNoFailClip;
    SoundTakes GameBtnCommonSoundClip_1; ///< in a few takes, one a press
    Asset<SoundClip> daoJiShiClip;       ///< a countdown's tick

    /// The box's player. Where no box has started, as in a test of one game, a bare one.
    static Ref<MyAudios> Instance();

    /// Takes the first free source; with none free the sound is dropped.
    void PlaySound(const Asset<SoundClip>& clip, bool isloop = false, float volume = 1, float pitch = 1);
    void PlayPaiShouSussSound() { PlaySound(paiShouSussClip); }
    void PlayPaiShouSussSoundShort() { PlaySound(paiShouSussClipShort); }
    void PlayOhNoFail() { PlaySound(hoNoFailClip); }
    void PlayGameBtnCommonSound_1() { PlaySound(GameBtnCommonSoundClip_1.Next()); }
    void PlayCommonDaoJiShi(float volume) { PlaySound(daoJiShiClip, false, volume); }
    /// Restarts the button click, so that a click during a click is one click.
    void PlayBtnSound();
    /// The party games' start, revive and result buttons: the same click.
    void PlayGameBtnCommonSound_SquicGame() { PlayBtnSound(); }
    /// Silences and frees the pool.
    void Reset();

private:
    static inline Ref<MyAudios> instance;
    TweenList allTweens; ///< the timers that free the sources
};

} // namespace dawdle
