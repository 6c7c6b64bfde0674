#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bubble/board/bubble_grid.h"
#include "bubble/board/score_info.h"
#include "bubble/play/hud.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"

// The state of a running level, in the groups that the controller's collaborators are handed. The controller derives
// from all of them, so that the screens and the content see each field under its own name on the controller. Each
// collaborator's constructor says which groups it may read and write; see docs/architecture.md.
namespace dawdle {

enum class ShooterState {
    Stay, ///< ready to aim
    Move, ///< released: fires in the next frame
    Park, ///< arrived: parks in the next frame
    None, ///< busy
};

/// `Change` while the queue or an item is on the move, when input waits.
enum class BallChangeState { None, Change };

/// The moments of a level at which the play screen may show a tutorial.
namespace TutorialStep {
inline constexpr int kBubblesLoose = 1, kBombBooster = 2, kRocketGauge = 3, kRocketBooster = 4, kTryTheItem = 6;
}

namespace puzzle {

/// What the controller tells the play screen. Raised by the collaborators; only the screen listens.
struct Reports {
    Event<> onPuzzleReady;         ///< the board has slid into place
    Event<int> onRemainCount;      ///< the moves left
    Event<int> onMoveLeft;         ///< the same, straight after
    Event<int> onClearRemainCount; ///< the moves still to be sent off in the bonus time
    /// The level is won; the listener calls the argument to start the bonus time.
    Event<std::function<void()>> onPuzzleClearStart;
    Event<> onClearAnimation;              ///< the bonus time begins
    Event<const ScoreInfo&> onPuzzleClear; ///< the score is final; once a run
    Event<> onPuzzleFail;
    Event<std::string, bool> onUseItem;     ///< the kind's name, and whether it came from the plain queue
    Event<> onItemReset;                    ///< the item buttons may need refreshing
    Event<bool> onBombReset;                ///< a rocket was fired
    Event<> onBoosterBomb, onBoosterRocket; ///< a booster is ready
    /// A `TutorialStep`. After `kBubblesLoose` the listener must set `shooterState` back to `Stay`.
    Event<int> onShowTutorial;
    Event<> onHideUI, onShowUI; ///< the guide came and went

    /// `onRemainCount`, then `onMoveLeft`.
    void AnnounceMoves(int movesLeft) const {
        onRemainCount(movesLeft);
        onMoveLeft(movesLeft);
    }
};

/// The play field: set in the content and laid out by the play screen before a load. The collaborators move these
/// objects but never point the references elsewhere.
struct Stage {
    Ref<BubbleGrid> grid;
    Ref<Object> spinnerCenter; ///< the pivot of a spinner board
    Ref<Object> shooterBoard;  ///< the parent of the queue
    Ref<Object> currentPosition, nextPosition, thirdPosition, fourthPosition;
    Ref<Object> dropPosition;            ///< the height and depth at which falls end
    std::vector<Ref<Sprite>> directions; ///< the guide dots
    std::vector<Ref<Collider2D>> walls;  ///< what breaks the bubbles of a turning board
    Ref<Object> goodjob1, goodjob2;      ///< the praise for 15 and for 30 bubbles

    // Written by the play screen.
    float minX = -5, maxX = 5, minY = -5, maxY = 5; ///< how far a shot's centre can go, in the world
    float invisiableAreaY = 0;                      ///< how much of the board the top bar hides
};

/// The play screen's parts; any of them may be left out.
struct Hud {
    Ref<Camera> viewCamera;
    Ref<Object> playCurtain; ///< nothing is aimed or fired while it is active
    Ref<Text> scoreText;
    Ref<BubbleProgressBase> scoreProgress;
    Ref<ComboProgressBase> bombComboProgress, rocketComboProgress;
    Ref<MissionBase> missionCtrl;
    Ref<ChangeShineBase> changeShine;
    Ref<Object> btnCancel, itemForm;
    Ref<Object> dailyChallenge;
    Ref<Sprite> dailyChallengeIcon;
    Ref<Text> dailyChallengeCount;

    /// Sends a duck to the mission display. The callback, which may be empty, runs when it has arrived, or at once.
    void FreeDuck(Ref<BubbleHandler> duck, std::function<void()> onArrival = {}) const {
        if (missionCtrl) {
            missionCtrl->SetMission(duck, std::move(onArrival));
        } else if (onArrival) {
            onArrival();
        }
    }
};

/// The shooter and the shot on its way. Also set by the play screen, which releases the shooter after a tutorial.
struct ShotState {
    ShooterState shooterState = ShooterState::Stay;
    BallChangeState ballChangeState = BallChangeState::None;
    Ref<BubbleHandler> moveShooter; ///< the last shot; empty when it was lost
    bool shotUnresolved = false;    ///< from the firing of a shot until its match begins

    /// From the release of a shot until it has been resolved.
    bool IsShotUnderway() const { return shooterState == ShooterState::Move || shotUnresolved; }
};

/// The moves of the run, and what the play screen allows in it.
struct LevelState {
    int remainCount = 0;  ///< the moves left
    bool IsStart = false; ///< the board is still sliding in
    // Written by the play screen.
    bool isUnlockBomb = false, isUnlockLightning = false, isUnlockRainbow = false, isUnlockRocket = false;
    int tryCount = 0; ///< continues taken in this run
};

/// The score of the run and the charge of the free boosters.
struct ScoreState {
    ScoreInfo scoreInfo;
    bool hasBombBubble = false, hasRocketBubble = false; ///< that booster is charged
};

} // namespace puzzle
} // namespace dawdle
