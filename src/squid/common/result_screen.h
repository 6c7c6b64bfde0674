#pragma once

#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/audio/sound_clip.h"
#include "shell/box.h"
#include "shell/party_games.h"

namespace dawdle {

/// Follows a party game of the menu: a cheering or sulking figure, the six steps, and the ways on.
class squicGame_jieSuanUI : public PartyResultScreen {
public:
    Ref<Object> showModelSpace; ///< the 3D stage, with a child "ModelPar"
    Ref<Object> model;
    std::vector<Ref<Object>> cnObjs, enObjs;
    Ref<Object> winPanel, failPanel;
    Ref<Object> level_greens; ///< holds "green_1" to "green_6"
    Ref<Object> level_reds;   ///< holds "red_1" to "red_6"
    Ref<Object> caiDai;       ///< confetti
    Asset<AnimationSet> animatorController_win, animatorController_lose;
    Asset<SoundClip> winAudioClip, loseAudioClip;

    void Btn_Home();
    void Btn_ContinueOrRestart();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFigure();
    void ShowProgress();

    TweenList allTweens;
};

} // namespace dawdle
