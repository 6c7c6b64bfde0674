#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_grid.h"
#include "bubble/board/match_search.h"
#include "bubble/play/pumps.h"
#include "bubble/play/puzzle_state.h"
#include "bubble/play/shot_path.h"

namespace dawdle {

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

/// Runs one level of the bubble shooter. It holds the level's state, in the groups of `puzzle_state.h`, and is what
/// the screens talk to; each concern is the work of a collaborator. See docs/bubble-shooter.md, and
/// docs/architecture.md for what each collaborator may touch.
class PuzzleCtrl : public BoardHost,
                   public puzzle::Reports,
                   public puzzle::Stage,
                   public puzzle::Hud,
                   public puzzle::ShotState,
                   public puzzle::LevelState,
                   public puzzle::ScoreState {
public:
    PuzzleCtrl();
    ~PuzzleCtrl() override;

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

    void OnBubblePopped(const BubbleHandler& bubble) override;
    void OnFrame() override;

    // The phases of a turn. Each is wired to the rules it runs once these are built.
    IdlePump idlePump{*this};
    MatchPump matchPump{*this};
    CloudPump cloudPump{*this};
    CreatePump createPump{*this};
    EndPump endPump{*this};
    ClearPump clearPump{*this};
    FailPump failPump{*this};

    // The collaborators, in the order in which they are built: each is handed the state it uses and the ones
    // before it that it calls. Those that call a later one have it wired in when all are built.
    const std::unique_ptr<puzzle::ScoreKeeper> scoreKeeper;
    const std::unique_ptr<puzzle::ChallengeCounter> challenge;
    const std::unique_ptr<puzzle::Guide> guide;
    const std::unique_ptr<puzzle::ShooterQueue> queue;
    const std::unique_ptr<puzzle::ItemShooter> items;
    const std::unique_ptr<puzzle::Boosters> boosters;
    const std::unique_ptr<puzzle::Aiming> aiming;
    const std::unique_ptr<puzzle::DropRules> dropRules;
    const std::unique_ptr<puzzle::BoardMover> boardMover;
    const std::unique_ptr<puzzle::ShotFlight> flight;
    const std::unique_ptr<puzzle::MatchRules> matchRules;
    const std::unique_ptr<puzzle::CloudRules> cloudRules;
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
