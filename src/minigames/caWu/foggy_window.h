#pragma once

#include "engine/game_kit.h"
#include "minigames/parts/scratch_layer.h"
#include "shell/box.h"

namespace dawdle {

/// A misted window: once it is wiped clean it mists over again, in front of the other of two views.
class enterGame_caWu : public Component {
public:
    Ref<Object> templateWu;          ///< the fog to copy; never itself in play
    std::vector<Ref<Object>> paints; ///< the two views
    TweenList allTweens;

    /// A fog layer reports that it has been wiped away.
    void CaChuFinish(Ref<Object> caCuObj);

private:
    void MistOver();
};

/// The fog on that window, which squeaks as a finger rubs it away.
class ChangeTexturePixel : public ScratchLayer, public DragHandler {
public:
    SoundTakes caCuClip; ///< the rubbing
    Ref<enterGame_caWu> enterGame_caWu_1;
    bool isPlayingSound = false;

    void PlayCaCuSound();
    void StopSound();

    void OnDrag(const PointerEvent&) override;
    void OnFrame() override;

private:
    void OnCleared() override;

    Tween soundTimer;
};

} // namespace dawdle
