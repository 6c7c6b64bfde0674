#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// Thirteen pictures in bubble film, popped one after another; it opens at the one that was reached.
class enterGame_paoMo : public Component {
public:
    std::vector<Ref<Object>> paints; ///< the picture templates, in order
    Ref<Object> curPaitnPar;         ///< parent of the picture in play
    std::vector<Ref<Object>> anis;   ///< the pool of bursts, each of which plays when it is activated
    SoundTakes clickClips;
    int curPaintNum = 1; ///< counted from 1
    int curNum = 0;      ///< bubbles popped
    int targetNum = 0;
    bool isEnding = false; ///< the next picture is about to come

    void PlaySound();
    void PlayAni(Vec3 position);

    void OnCreate() override;
    void OnFrame() override { CheckNum(); }

private:
    void StartGame();
    void CheckNum();

    Ref<Object> curPaint;
    std::vector<Tween> burstTimers; ///< one for each of `anis`
    TweenList allTweens;
};

/// One bubble of the film, popped by a press or by a finger that slides onto it.
class paoMo_iPointButton : public Component, public PressHandler, public HoverHandler {
public:
    Ref<enterGame_paoMo> enterGame_paoMo_1; ///< the game above it, unless set

    void AnPaoPao();

    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override { AnPaoPao(); }
    void OnPointerEnter(const PointerEvent&) override;

private:
    Ref<Object> on;   ///< shows the whole bubble
    Ref<Object> flat; ///< the crumpled one, which would show through it
};

} // namespace dawdle
