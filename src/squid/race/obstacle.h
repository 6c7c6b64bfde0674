#pragma once

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A moving piece of the obstacle race's course. What kills is the tag that the course gives its colliders.
class kuPao_Obstacle : public Component {
public:
    /// A rotating bar, a sliding and spinning wheel, a swinging hammer, a swinging axe, a plate of spikes and a
    /// tilting arm.
    enum class ObstacleType { bangZi, chiLun, chuiZi, diaoFu, dingZi, luoShuang };

    static constexpr float kSpinSpeed = 200; ///< degrees a second, of the bar and of the wheel
    static constexpr int kHardFrom = 4;      ///< the difficulty from which spikes move and arms grow
    static constexpr float kSpikeDrop = 0.3f;

    ObstacleType obstacleType = ObstacleType::bangZi;
    TweenList allTweens;
    bool chiLunIsTurnRight = true, chuiZiIsTurnDown = true, diaoFu_IsTurnRight = true, luoShuan_IsTurnRight = true;
    Ref<Object> chiLunLunZiPar, chiLunLunZi;
    float chiLunMoveSpeed = 0.015f; ///< a frame
    Ref<Object> chuiZiTou;
    float chuiZiMoveSpeed = 1.4f; ///< degrees a frame
    Ref<Object> fuZi;
    float diaoFu_MoveSpeed = 1;
    int luoShuan_index = 0; ///< picks the arm's range: 1, 0 or -1
    Ref<Object> luoShuan_chiZi;
    float luoShuan_MoveSpeed = 1.2f;
    int hardLevel = 0;
    Vec3 diCiStartWorldPos{0};
    float diCiShowPosY = 0, diCiHidePosY = 0;
    float leftVal = 10, rightVal = 85;

    void SetHard() {}
    /// One frame of motion.
    void Step(float frameSeconds);

    void OnStart() override;
    void OnFrame() override { Step(Time::Delta()); }

private:
    void StartSpikeCycle();
    void SwingArm();
};

} // namespace dawdle
