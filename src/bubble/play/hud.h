#pragma once

#include <functional>
#include <vector>

#include "bubble/board/score_info.h"

// What the controller needs of the play screen's displays. A level also runs without any of them.
namespace dawdle {

/// The score bar with its stars.
class BubbleProgressBase : public Component {
public:
    std::function<void()> OnThreeStar; ///< to be called once a run, at the last star

    virtual void Init(const std::vector<int>& _scores) = 0;
    /// Also writes the stars reached into `scoreInfo`.
    virtual void SetProgress(ScoreInfo& scoreInfo) = 0;
};

/// The gauge of a booster.
class ComboProgressBase : public Component {
public:
    virtual void InitGauge() = 0;
    /// Shows `popCombo` steps of `comboCount`.
    virtual void SetGauge(int comboCount, int popCombo) = 0;
    virtual void SetArrow(bool isActive) = 0;
};

/// The display of the level's goal.
class MissionBase : public Component {
public:
    virtual void Init(std::shared_ptr<Data::Level> _level, int remainCount) = 0;
    /// A duck was freed. The callback, which may be empty, runs when it has reached the display.
    virtual void SetMission(Ref<BubbleHandler> bubble, std::function<void()> callback) = 0;
    /// Called in every frame.
    virtual void SetAllBurstMission(int remainNormalBubble) = 0;
    virtual void MissionClear() = 0;
};

/// The arrows that invite a swap.
class ChangeShineBase : public Component {
public:
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
};

} // namespace dawdle
