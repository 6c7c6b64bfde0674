#pragma once

#include "bubble/play/hud.h"
#include "bubble/screens/screen_params.h"
#include "engine/render/text.h"
#include "engine/sprites/particles.h"
#include "engine/tween/tween.h"
#include "ui/scene/handlers.h"
#include "ui/widgets/sprite_extensions.h"

// The displays of the play screen that the screen itself talks to.
namespace dawdle {

/// The score bar, with a star mark at each of the level's thresholds.
class BubbleProgress : public BubbleProgressBase {
public:
    Ref<Kit2dProgress> scoreProgress;
    std::vector<Ref<Sprite>> stars;       ///< the empty marks
    std::vector<Ref<Sprite>> starEffects; ///< the stars that fly to them
    std::vector<Ref<Object>> starEffectRoots;
    std::vector<Ref<Particles>> starParticle;

    void Init(const std::vector<int>& _scores) override;
    void SetProgress(ScoreInfo& scoreInfo) override;
    int GetStar() const { return star; }

private:
    float ShareOfBar(int score) const;
    void LightStar(int i);

    std::vector<int> scores{0, 0, 0};
    int star = 0;
    bool bCheck = false; ///< the last star has been reported
    std::vector<Tween> flights;
};

/// A freed duck on its way to the goal display.
class MissionIconHandler : public Component, public IWidget {
public:
    Ref<Sprite> sprite;

    void DoDataExchange() override {}
};

/// The level's goal and how far the player is with it.
class Mission : public MissionBase {
public:
    Ref<Sprite> missionSprite;
    Ref<Text> missionText;
    Ref<Object> checkIcon;
    Ref<Particles> starParticle;
    int targetCount = 0;

    void Init(LevelPtr _level, int remainCount) override;
    void SetMission(Ref<BubbleHandler> bubble, std::function<void()> callback) override;
    void SetAllBurstMission(int remainNormalBubble) override;
    void MissionClear() override;
    /// "5_2" with two of five freed.
    std::string RemainMissionInfo() const;

private:
    Routine CoFly(Ref<BubbleHandler> bubble, std::function<void()> callback);
    void ShowCount() const;

    std::vector<Ref<MissionIconHandler>> missionIcons;
    int count = 0;
};

/// The look of one item button.
class Item : public Component {
public:
    Ref<Sprite> item, itemBg, itemPlus, itemUnlimit;
    Ref<Text> itemCount;
    Ref<Object> itemLock, itemCountBg;

    void SetItemActive(bool isUnlock, bool isUnlimit, int count) const;
    /// Charged by its gauge, and so free.
    void SetBooster() const;
};

/// Remembers and restores the rest scale of the move counter.
class AnimateRemain : public Component {
public:
    void StartAnimation() const { object->SetLocalScale(orgScale); }
    void StopAnimation() { orgScale = object->LocalScale(); }

    void OnCreate() override { StopAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    Vec3 orgScale{1};
};

} // namespace dawdle
