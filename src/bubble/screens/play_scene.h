#pragma once

#include "bubble/play/play_field.h"
#include "bubble/screens/hud_displays.h"
#include "engine/animation/animator.h"
#include "ui/widgets/anchors.h"

namespace dawdle {

/// The screen on which a level is played. Its items, tutorials and results each have a source file of their own.
class PlaySceneHandler : public Component, public IGameScene {
public:
    Ref<Camera> cam;
    Ref<PuzzleCtrl> puzzleCtrl;
    Ref<PlayField> field;
    std::vector<Ref<Sprite>> uiSprites; ///< dimmed while the player aims, as are the texts
    std::vector<Ref<Text>> uiTexts;
    Ref<Object> boardLine;
    Ref<Object> top, bottom;       ///< the two bars
    Ref<AnchorPosition> emptyArea; ///< hides the rows that have scrolled above the play area
    Ref<Object> button, buttonBG;
    Ref<Text> remainCount;
    Ref<AnimateRemain> aniRemainCount;
    Ref<Item> bomb, lightning, rainbow, rocket;
    Ref<Text> tapToSkip;
    Ref<Sprite> moveLeft; ///< the banner at five moves
    Ref<Animator> bubbleDropAnimator, rocketAnimator, clearAnimator;
    Ref<Object> firework;
    Ref<Object> boxTutorialPosition;
    Ref<Sprite> bg;

    void DoDataExchange() override;
    void OnEnterScene(const std::any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;
    void OnDestroy() override { DropOpenStage(); }

    void ShowTutorial(int step);
    void HideUI();
    void ShowUI();
    /// Whether giving up now would forfeit something of the daily challenge.
    bool LoseDailyChallengeAchivement() const;
    /// The number that players see.
    int LevelNumber() const { return currentlevel->levelNumber + 1; }

    void OnClickBallChange();
    void OnClickItemCancel();
    void OnClickBomb();
    void OnClickLightning();
    void OnClickRainbow();
    void OnClickRocket();
    void OnClickPause();
    void OnClickTapToSkip();
    void OnClickReturn();

private:
    // play_scene.cpp
    void ListenToController();
    void Init();
    void LoadLevel(bool isAddRocket);
    void LayOutBars();
    void OnPuzzleReady();
    void AnnounceChallengeAndStart();
    void GameStart();
    void OnRemainCount(int count) const;
    void OnMoveLeft(int count);
    Routine CoMoveLeftBanner();
    Routine CoClearStart(std::function<void()> callback);
    Routine CoBoosterAnimation(Ref<Animator> animator);
    void OnClearAnimation();
    void FadeUI(float alpha);
    void ShowPauseMenu();

    // play_items.cpp
    struct ItemKind;
    void CheckUnlockItem();
    void SetItemActive() const;
    void ShowBooster(const Item& look, const ItemKind& kind, bool isUnlock, bool isCharged) const;
    void SetBombActive() const;
    bool IsShooterReady() const;
    void TakeOrBuy(const ItemKind& kind, bool isFree);
    void TakeCharged(const ItemKind& kind, bool& isFirstUse, int tutorialStep);

    // play_tutorials.cpp
    Routine CoShowTutorial(int step);
    std::vector<Ref<Object>> TutorialTargets(const TutorialInfo::Tutorial& row) const;
    void OnCloseTutorial(const TutorialInfo::Tutorial& row, ShooterState before);

    // play_results.cpp
    std::string StageLabel() const;
    void TelvoStart();
    static void DropOpenStage();
    void TelvoEnd(bool isSuccess, int starCount);
    void OnUseItem(const std::string& item, bool isCombo) const;
    float AddPlayTime() const;
    void AbandonRun();
    void CountStreak(bool won) const;
    void OnClear(const ScoreInfo& scoreInfo);
    int RecordClear(const ScoreInfo& scoreInfo) const;
    void ReportClear(bool isMove, const ScoreInfo& scoreInfo) const;
    void OnCloseClearRibbonPopup(bool isMove, const ScoreInfo& scoreInfo, int addedStarCount);
    void MoveLevel(ClearType type);
    void OnFail();
    void ReportFailState(int bubblesLeft, const char* reason) const;
    void ShowContinuePopup();
    void Continue(int addMoveCount);
    void NoContinue();
    void RePlay(bool isAddRocket);
    void OnClosePause(PAUSE_RESULT result);
    void Quit();
    void Leave() const;
    bool WouldLoseChallenge() const;

    static inline bool isProgressLevel = false; ///< a stage report is open

    LevelPtr currentlevel;
    bool isEdit = false;
    bool isHideUI = true;
    bool isRunOver = false; ///< won, or waiting for the answer to a failure
    int ballChangeCount = 0;
    std::array<bool, 4> isShowTutorialStep{}; ///< steps 1 to 4 may still be shown in this run
    float startTime = 0;
    Vec3 emptyAreaHome{0};
    Tween seq;
};

} // namespace dawdle
