#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_grid.h"
#include "bubble/board/match_search.h"
#include "bubble/board/score_info.h"
#include "bubble/play/hud.h"
#include "bubble/play/pumps.h"
#include "bubble/play/shot_path.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"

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
class Aiming;
class BoardMover;
class Boosters;
class ChallengeCounter;
class CloudRules;
class DropRules;
class Guide;
class ItemShooter;
class LevelEnd;
class MatchRules;
class ScoreKeeper;
class ShooterQueue;
class ShotFlight;
} // namespace puzzle

/// Runs one level of the bubble shooter. It holds the level's state and is what the screens talk to; each concern
/// is the work of a collaborator. See docs/bubble-shooter.md.
class PuzzleCtrl : public BoardHost {
public:
    PuzzleCtrl();
    ~PuzzleCtrl() override;

    // What it tells the play screen.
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

    // The play field, set in the content, as is `center`.
    Ref<BubbleGrid> grid;
    Ref<Object> spinnerCenter; ///< the pivot of a spinner board
    Ref<Object> shooterBoard;  ///< the parent of the queue
    Ref<Object> currentPosition, nextPosition, thirdPosition, fourthPosition;
    Ref<Object> dropPosition;            ///< the height and depth at which falls end
    std::vector<Ref<Sprite>> directions; ///< the guide dots
    std::vector<Ref<Collider2D>> walls;  ///< what breaks the bubbles of a turning board
    Ref<Object> goodjob1, goodjob2;      ///< the praise for 15 and for 30 bubbles

    // The play screen's parts; any of them may be left out.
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

    // Written by the play screen.
    float minX = -5, maxX = 5, minY = -5, maxY = 5; ///< how far a shot's centre can go, in the world
    float invisiableAreaY = 0;                      ///< how much of the board the top bar hides
    bool isUnlockBomb = false, isUnlockLightning = false, isUnlockRainbow = false, isUnlockRocket = false;
    int tryCount = 0; ///< continues taken in this run

    // The run; see also `currentLevel`, `isSpinner` and `State()`.
    ShooterState shooterState = ShooterState::Stay;
    BallChangeState ballChangeState = BallChangeState::None;
    ScoreInfo scoreInfo;
    Ref<BubbleHandler> moveShooter;                      ///< the last shot; empty when it was lost
    int remainCount = 0;                                 ///< the moves left
    bool hasBombBubble = false, hasRocketBubble = false; ///< that booster is charged
    bool IsStart = false;                                ///< the board is still sliding in

    /// Starts a run, dropping whatever was going on and everything that the pool handed out. The board is there a frame
    /// later. The controller must be active.
    void LoadLevel(std::shared_ptr<Data::Level> _level, bool isAddRocket);
    /// The shooter stays blocked until `shooterState` is set to `Stay`.
    void GameStart() { SetState(GAMESTATE::PLAY); }
    /// The shots made in this run.
    int MoveCount() const;
    /// The moves that were left when a level was last cleared.
    int RemainCount() const;
    int Score() const { return scoreInfo.score; }

    // The turn.
    GamePump& Pump() const { return *pump; }
    void SetPump(GamePump& next) { pump = &next; }
    bool IsIdle() const { return pump == &idlePump; }
    /// From the release of a shot until it has been resolved.
    bool IsShotUnderway() const;
    /// With `isClearPump`, a cleared level also starts its celebration.
    bool IsClear(bool isClearPump);
    bool IsFailLevel() const { return remainCount <= 0; }
    bool IsAllBubbleStable() const { return scoreInfo.matchBubbles.empty(); }
    /// Scrolls the lowest rows into view.
    void BoardPosition(bool isStart, std::function<void()> returnTime);

    // The shooter.
    /// What would be fired: the item if one is up, else the first of the queue.
    Ref<BubbleHandler> Shooter() const;
    Ref<BubbleHandler> NextShooter() const;
    void BallChange();
    // These put an item in the shooter; the argument shows the cancel button.
    void BallBomb(bool isActiveCancle);
    void BallLightning(bool isActiveCancle);
    void BallRainbow(bool isActiveCancle);
    void BallRocket(bool isActiveCancle);
    void ItemCancel();
    /// `Normal` when no item is up.
    BubbleType CurrentItemType() const;
    /// Pushes a charged rocket in front of the queue.
    void SetRocketShooter();

    // Aiming. Angles are degrees from the right, held between 10 and 170.
    /// Whether a finger could aim now.
    bool CanShoot();
    /// The flight of a shot at that angle; changes nothing.
    ShotPath PreviewShot(float degrees) const;
    /// Releases a shot as a finger would; false when none could.
    bool ShootAt(float degrees);
    /// Aims at a point given from the camera's position, and shows the guide.
    void TutorialGuide(Vec3 pos);
    void DirectionActive(bool isActive, Ref<BubbleHandler> _shooter = {});
    void SetAimDisable();
    /// The objects in those cells; (-1, -1) stands for the shooter.
    std::vector<Ref<Object>> GetGridPointsSceneObject(const std::vector<Point>& points) const;
    Ref<BubbleHandler> GetGridPointSceneObject(Point point) const { return grid->Get(point); }
    /// The searches over the board, with the present aim.
    MatchSearch Search() const;

    // The end of the level.
    void ExecuteBonusTime();
    void ExecuteFail();
    /// Pays the rest of the bonus time at once.
    void Skip();
    /// After a failure; follow it with `AddMove`.
    void ContinueGame();
    void AddMove(int addMoveCount);
    /// Leaves the queue as it is.
    void InitAddMove(int addMoveCount);

    // For the collaborators.
    void AnnounceMoves();
    /// Sends a duck to the mission display.
    void FreeDuck(Ref<BubbleHandler> duck, std::function<void()> onArrival = {});
    void OnBubblePopped(const BubbleHandler& bubble) override;
    void OnFrame() override;

    IdlePump idlePump{*this};
    MatchPump matchPump{*this};
    CloudPump cloudPump{*this};
    CreatePump createPump{*this};
    EndPump endPump{*this};
    ClearPump clearPump{*this};
    FailPump failPump{*this};

    const std::unique_ptr<puzzle::BoardMover> boardMover;
    const std::unique_ptr<puzzle::ShooterQueue> queue;
    const std::unique_ptr<puzzle::ItemShooter> items;
    const std::unique_ptr<puzzle::Boosters> boosters;
    const std::unique_ptr<puzzle::Aiming> aiming;
    const std::unique_ptr<puzzle::Guide> guide;
    const std::unique_ptr<puzzle::ShotFlight> flight;
    const std::unique_ptr<puzzle::MatchRules> matchRules;
    const std::unique_ptr<puzzle::DropRules> dropRules;
    const std::unique_ptr<puzzle::CloudRules> cloudRules;
    const std::unique_ptr<puzzle::ScoreKeeper> scoreKeeper;
    const std::unique_ptr<puzzle::ChallengeCounter> challenge;
    const std::unique_ptr<puzzle::LevelEnd> levelEnd;

private:
    void InitInfo();
    Routine CoGenerateBoard(bool isAddRocket);
    void RestartPump();
    Routine CoPump();
    bool IsHeldUp() const;
    void FreeMotherDuck();

    GamePump* pump = &idlePump;
};

namespace Coordinate {
/// The controller that last loaded a level.
inline Ref<PuzzleCtrl> PC;
} // namespace Coordinate

} // namespace dawdle
