#pragma once

#include <vector>

#include "engine/physics3d/collider3d.h"
#include "engine/render/text.h"
#include "platform/services/wallet/items.h"
#include "ui/scene/handlers.h"
#include "ui/widgets/animators.h"
#include "ui/widgets/sprite_extensions.h"

namespace dawdle {

/// The counters and buttons over the level map.
class SettingOverlayHandler : public Component, public IUIOverlay {
public:
    Ref<Text> coincount, starcount, dataSet;
    std::vector<Ref<Object>> rightItem, leftItem; ///< the columns that make way while the map scrolls

    Ref<Object> levelClearBox, levelClearBoxIcon, levelClearBoxOpen;
    Ref<Text> levelClearBoxText;

    Ref<BoxCollider3D> luckySpin;
    Ref<Text> luckySpinText;
    Ref<Object> luckySpinLockSprite, luckyIcon;
    Ref<Object> luckySpinClick, luckySpinUI; ///< the ready mark, and the frame that is off during the cooldown

    Ref<Object> challenge, challengeBtnOpen, challengeTimerbar;
    Ref<Sprite> challengeIcon, challengeLock;
    Ref<Kit2dProgress> challengeProgress;
    Ref<Text> challengeText, challengeRemainTime;
    Ref<BoxCollider3D> challengeCollider;

    Ref<AnimateScaleUpAndDown> aniLevelClearBox, aniLuckySpin, aniChallenge;

    /// Whether the challenge is open to the player and today's has not been started.
    static bool IsNewChallengeDay();

    void HideOverlay();
    void ShowOverlay();
    void OnChangedItem(const Quillora::InventoryItem&, int) { SetText(); }

    void OnClickStore();
    void OnClickSetting();
    void OnClickLuckySpin();
    void OnClickLevelClearBox();
    void OnClickDailyChallenge();
    void OnClickLevelReturn();
    void OnClickDataSet();

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void DoDataExchange() override {}
    void OnEnterUIOveray(const std::any& param) override;
    void OnLeaveUIOveray() override;

private:
    /// The pulse, shake and hop with which a button asks to be tapped.
    struct Beckoning {
        Ref<AnimateScaleUpAndDown> pulse;
        Ref<Object> icon;
        Vec3 rest{0};
        Tween loop = {};

        void Set(bool on);
    };
    /// A button of a column.
    struct Slider {
        Ref<Object> item;
        Vec3 home;
        bool isRight;
    };

    void SetText();
    void SetStarCount();
    void SetLevelClearBox();
    void SetLuckySpin();
    Routine CoStartTimer();
    void SetDailyChallengeIcon();
    void StartChallengeDay();
    void EndChallengeDay();
    void StopBeckoning();

    std::vector<Slider> sliders;
    Tween seq; ///< of the columns
    Beckoning shakeSeq, luckySpinSeq, challengeSeq;
    RoutineHandle spinTimer, challengeTimer;
    float hideTime = 0; ///< since the map last moved
    bool isHide = false;
    bool challengeActive = false;
};

} // namespace dawdle
