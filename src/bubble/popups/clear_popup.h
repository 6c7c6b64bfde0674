#pragma once

#include "bubble/popups/popup_frame.h"
#include "bubble/screens/screen_params.h"
#include "engine/animation/animator.h"
#include "engine/sprites/particles.h"
#include "ui/widgets/animators.h"
#include "ui/widgets/sprite_extensions.h"

namespace dawdle {

/// The result of a cleared level: its stars, the star box that they fill, the level-clear box and the daily challenge.
class ClearPopupHandler : public PopupFrame {
public:
    static constexpr std::array starBoxReward{5, 5, 10, 10, 15};
    static constexpr std::array starBoxRandomRange{50, 30, 20};
    static constexpr std::array starBoxRandomReward{5, 10, 15};

    Ref<Camera> cam;
    Ref<Text> levelNumber, score;
    std::vector<Ref<Sprite>> stars;
    std::vector<Ref<Particles>> particle1, particle2;
    std::vector<Ref<Object>> collectiongStars; ///< stay in the slots of the stars that fly off

    // The star box.
    Ref<Kit2dProgress> progress;
    Ref<Text> progressText, rewardText, rewardCoinText, coinText;
    Ref<Object> progressStarPosition, smallStarBox, rewardBoxObj, bg, top, topCoinIcon;
    Ref<Particles> starParticle;
    Ref<Animator> rewardbox;
    std::vector<Ref<Object>> coins;
    Ref<Object> btnDoubleReward;
    Ref<Object> btnClaim, btnClaim2; ///< beside the video offer, and without one

    // The level-clear box.
    Ref<Object> levelClearBox, starBox;
    Ref<Object> starBoxOpen; ///< marks a box that is ready
    Ref<Text> starText;
    Ref<AnimateScaleUpAndDown> aniStarBox;
    Ref<Object> starBoxOpenTutorial, arrow, arrowImg;

    // The daily challenge.
    Ref<Object> dailyChallenge;
    Ref<Object> dailyChallengeOpen; ///< marks a target that is reached
    Ref<Sprite> dailyChallengeIcon;
    Ref<Text> dailyChallengeCount;
    Ref<Kit2dProgress> dailyChallengeProgress;
    Ref<AnimateScaleUpAndDown> aniChallenge;

    void OnEnterPopup(const std::any& param) override;
    void OnLeavePopup() override;
    void OnEscape() override;

    void OnClickNext();
    void OnClickClose();
    void OnClickHome();
    void OnClickClaim();
    void OnClickDoubleReward();
    void OnClickLevelClearBox();
    void OnClickDailyChallenge();
    void OnClickStarBox();
    void ShowStarBoxTutorial();
    static int GetClearLevelCount();

private:
    void CountStarsIntoBox();
    void ShowBoxProgress(int starCount);
    void ShowCoins() const;
    void HideOpenBox() const;
    void RestBox();
    void SetLevelClearBox();
    void SetDailyChallenge();
    void ShowStarBoxTutorial2();
    void StartCoinFlight();
    Routine CoStarAnimation();
    Routine CoDropStar(int index);
    Routine CoCollectStar(int index);
    Routine CoOpenStarBox();
    Routine CoCoinAnimation();

    ClearPopupParam run;
    bool isCloseable = false;               ///< by the back key; also gates the two side buttons
    bool isClaim = false;                   ///< coins are flying
    bool isShowStarBoxOpenTutorial = false; ///< the guide to the first level-clear box is due
    bool guideShown = false;                ///< once is enough: due again, it would block Next for good
    bool isBoxFull = false;                 ///< until the star box has opened
    int clearLevelCount = 0;
    int rewardCoin = 0;
    int remainder = 0; ///< stars left over after a full box
    float barGoal = 0; ///< where the bar's steps lead, as they overlap
    Tween shakeSeq, challengeSeq;
};

} // namespace dawdle
