#pragma once

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// Fruit cutting: throws up ever larger waves of fruit and measures the player's swipes.
class enterGame_qieShuiGuo : public Component {
public:
    std::vector<Ref<Object>> pefabs;      ///< the fruit templates
    std::vector<Ref<Object>> birthPoints; ///< a wave takes as many as it has fruits, from the first
    float nextWaveTime = 4;
    Ref<Object> GameSpece;  ///< parent of the fruits and stains in play
    SoundTakes huaDongClip; ///< of a swipe
    int curWavaNum = 1;     ///< fruits in the next wave
    float angle = 0;        ///< of the last swipe, 0 to 180
    TweenList allTweens;

    /// Sets `angle` from the direction of a swipe, whichever way along its line it went.
    void NoteSwipe(Vec2 direction);

    void OnStart() override { timer = nextWaveTime; }
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void LaunchWave();
    void Launch(Ref<Object> fruitTemplate, Vec3 from);

    float timer = 0; ///< seconds since the last wave
};

} // namespace dawdle
