/*
 * Runs a level from its load to its end. A load stops the old run, resets the state and builds the
 * board a frame later; from then on a routine steps the current pump once a frame while the state
 * is PLAY. `OnFrame` works beside it, moving a released shot or letting the player aim. The two
 * sides meet in the shared state, such as `shooterState` and `remainCount`, which the
 * collaborators reach through references to this object.
 */
#include "bubble/play/puzzle_ctrl.h"

#include "bubble/play/aiming.h"
#include "bubble/play/board_mover.h"
#include "bubble/play/boosters.h"
#include "bubble/play/challenge_counter.h"
#include "bubble/play/cloud_rules.h"
#include "bubble/play/drop_rules.h"
#include "bubble/play/guide.h"
#include "bubble/play/item_shooter.h"
#include "bubble/play/level_end.h"
#include "bubble/play/match_rules.h"
#include "bubble/play/score_keeper.h"
#include "bubble/play/shooter_queue.h"
#include "bubble/play/shot_flight.h"
#include "platform/runtime/debugger.h"

namespace dawdle {

using namespace puzzle;

// Each `*this` is converted to the one state group or interface that the parameter asks for.
// Members are built in the order of their declaration, not of this list, so a collaborator that is
// dereferenced here must be declared before its user, and the pumps before them all. Moving a
// declaration in the header can therefore hand out a null pointer.
PuzzleCtrl::PuzzleCtrl()
    : scoreKeeper(std::make_unique<ScoreKeeper>(*this, *this, *this, *this)),
      challenge(std::make_unique<ChallengeCounter>(*this, *this)),
      guide(std::make_unique<Guide>(*this, *this, *this)),
      queue(std::make_unique<ShooterQueue>(*this, *this, *this, *this, *this)),
      items(std::make_unique<ItemShooter>(*this, *this, *this, *this, *this, *queue)),
      boosters(std::make_unique<Boosters>(*this, *this, *this, *this, *this, *this, *this, *queue, *items, *guide)),
      aiming(std::make_unique<Aiming>(*this, *this, *guide, *items)),
      dropRules(std::make_unique<DropRules>(*this, *this, *this, *this, matchPump, *scoreKeeper, *boosters)),
      boardMover(std::make_unique<BoardMover>(*this, *this, *this, *this, *this, *this, *dropRules, idlePump)),
      flight(std::make_unique<ShotFlight>(*this, *this, *this, *this, *this, *this, matchPump, *queue, *items,
                                          *boosters, *aiming, *boardMover, *scoreKeeper)),
      matchRules(std::make_unique<MatchRules>(*this, *this, *this, *this, *this, *this, matchPump, *flight, *queue,
                                              *boosters, *aiming, *dropRules, *scoreKeeper, *challenge)),
      cloudRules(std::make_unique<CloudRules>(*this, *this, *this, *this, *scoreKeeper, *matchRules)),
      levelEnd(std::make_unique<LevelEnd>(*this, *this, *this, *this, *this, *guide, *queue, *items, *dropRules,
                                          *scoreKeeper, *challenge)) {
    guide->Wire(*aiming);
    queue->Wire(*items);
    items->Wire(*boosters);
    aiming->Wire(*flight);
    dropRules->Wire(*flight);
    matchPump.Wire(*matchRules, *scoreKeeper, *dropRules);
    cloudPump.Wire(*cloudRules);
    createPump.Wire(*cloudRules);
}

// Defined here because destroying the collaborators needs their full types, and the header only
// declares them.
PuzzleCtrl::~PuzzleCtrl() = default;

void PuzzleCtrl::LoadLevel(std::shared_ptr<Data::Level> _level, bool isAddRocket) {
    // A missing level is turned away before anything is touched, so the present run goes on.
    if (!Debugger::Assert(_level, "PuzzleCtrl _level != null")) return;
    BecomeRunning();
    Coordinate::PC = this;
    currentLevel = std::move(_level);
    isSpinner = currentLevel->isSpinner;

    // Nothing of the last run may call into this one. Its pooled objects were kept readable until now.
    StopAllRoutines();
    grid->Init();
    QZPool::ClearPool();
    InitInfo();
    StartRoutine(CoGenerateBoard(isAddRocket));
}

void PuzzleCtrl::InitInfo() {
    // Until `GameStart` sets PLAY, `CoPump` keeps running but steps no phase.
    SetState(GAMESTATE::PENDING);
    IsStart = true;
    tryCount = 0;
    remainCount = currentLevel->boardCondition.moveCount;
    shooterState = ShooterState::None;
    ballChangeState = BallChangeState::None;
    matchPump.InitPump();
    SetPump(idlePump);

    scoreKeeper->Reset();
    challenge->Reset();
    boosters->Reset();
    aiming->Reset();
    guide->Reset();
    queue->Reset();
    items->Reset();
    flight->Reset();
    levelEnd->Reset();
    boardMover->InitBoard();
}

Routine PuzzleCtrl::CoGenerateBoard(bool isAddRocket) {
    // The play screen finishes its own set-up in the frame of the load.
    co_await NextFrame();
    const Data::Level& level = *currentLevel;
    const auto& colors = level.boardCondition.color;
    for (const auto& cell : level.bubbles) grid->Create(cell, colors, false, BubbleGrid::kBubbleZ);
    for (const auto& cell : level.covers) grid->Create(cell, colors, false, BubbleGrid::kCoverZ);
    for (const auto& cell : level.creators) grid->Create(cell, colors, false, BubbleGrid::kCreatorZ);

    const bool ducksOnSpinner = level.rubberDuckCount > 0 && level.isSpinner;
    if (missionCtrl) missionCtrl->Init(currentLevel, ducksOnSpinner ? -1 : grid->GetRemainColorBubbleCount());
    queue->GenerateShooter(true);
    if (isAddRocket) items->CreateItemShooter(BubbleType::Rocket, false);
    BoardPosition(true, {});
    guide->Hide();
    RestartPump();
}

void PuzzleCtrl::RestartPump() {
    // The old loop is stopped by its name first; two at once would step the pump twice a frame.
    StopRoutine("CoPump");
    SetPump(idlePump);
    StartRoutine(CoPump(), "CoPump");
}

Routine PuzzleCtrl::CoPump() {
    while (State() != GAMESTATE::OVER) {
        co_await NextFrame();
        // What `Next` gives is set after it returns and so replaces any pump set during the call.
        // A phase has to change course by its return value, not through `SetPump`.
        if (State() == GAMESTATE::PLAY) SetPump(pump->Next());
    }
}

bool PuzzleCtrl::IsHeldUp() const {
    return (playCurtain && playCurtain->ActiveSelf()) || ballChangeState != BallChangeState::None;
}

bool PuzzleCtrl::CanShoot() {
    // The clear test comes early because it keeps the mission display up to date.
    return remainCount > 0 && !IsHeldUp() && !IsClear(false) && shooterState == ShooterState::Stay && Shooter() &&
           !IsShotUnderway();
}

void PuzzleCtrl::OnFrame() {
    // While play is held up neither `Park` nor `Shoot` is called, so a shot under way is not moved
    // on from here.
    if (!currentLevel || IsHeldUp()) return;
    // A shot that has been released goes on even if the level is cleared meanwhile; else its turn would never end.
    if (shooterState == ShooterState::Park) {
        flight->Park();
    } else if (shooterState == ShooterState::Move) {
        flight->Shoot();
    } else if (Shooter() && CanShoot()) {
        aiming->OnFrame();
    }
}

bool PuzzleCtrl::IsClear(bool isClearPump) {
    // With ducks in the level only they count: it is won once none is left, whatever colours
    // remain. This comes before the spinner's case, so a spinner level with ducks does not free
    // the mother duck.
    if (currentLevel->rubberDuckCount > 0) {
        const bool cleared = !grid->IsRemainBubble(BubbleType::RubberDuck);
        if (cleared && isClearPump) clearPump.SetWaitTime(true, 0.8f);
        return cleared;
    }

    const int left = grid->GetRemainColorBubbleCount();
    if (!isSpinner && missionCtrl) missionCtrl->SetAllBurstMission(left);
    // One line serves two exits. With 3 left it gives false for either kind of call; with 0 left a
    // plain query gives true and stops here, before the celebration.
    if (left > 0 || !isClearPump) return left == 0;
    if (isSpinner) {
        clearPump.SetWaitTime(true, 2.2f);
        FreeMotherDuck();
    } else {
        if (missionCtrl) missionCtrl->MissionClear();
        // `GetNextPhaseOfEnd` hands over the clear pump without resetting it, so a wait left from
        // an earlier level has to be cleared here. Bonus time then starts at the pump's first
        // step.
        clearPump.ResetPump();
    }
    return true;
}

// She keeps her cell, and so scores again when the bonus time drops the board.
void PuzzleCtrl::FreeMotherDuck() {
    const auto mother = grid->Get(Coordinate::spinnerPoint);
    if (!mother) return;
    StartRoutine(mother->CoAnimationClearSpinnerBubble([this](Ref<BubbleHandler> duck, int points) {
        if (duck) Hud::FreeDuck(duck);
        // The points count even if the callback brings no duck; only the steps that use her are
        // skipped.
        scoreKeeper->Credit(points);
        if (duck) QZPool::Abandon(duck->object);
    }));
}

void PuzzleCtrl::ContinueGame() {
    // The state has to change before the restart, since a `CoPump` that starts in OVER ends at
    // once.
    SetState(GAMESTATE::PLAY);
    RestartPump();
}

void PuzzleCtrl::InitAddMove(int addMoveCount) {
    remainCount += addMoveCount;
    AnnounceMoves(remainCount);
}

void PuzzleCtrl::AddMove(int addMoveCount) {
    // In any other shooter state the moves are not added at all, nor kept for later, so a caller
    // that continues a failed level needs `Stay` first.
    if (shooterState != ShooterState::Stay) return;
    InitAddMove(addMoveCount);
    queue->Resume();
}

std::vector<Ref<Object>> PuzzleCtrl::GetGridPointsSceneObject(const std::vector<Point>& points) const {
    std::vector<Ref<Object>> objects;
    for (const Point point : points) {
        // Empty cells are skipped, so the result can be shorter than `points` and its places need
        // not match: three points with one empty cell give two objects.
        if (const auto bubble = point == Point(-1, -1) ? Shooter() : grid->Get(point))
            objects.push_back(bubble->object);
    }
    return objects;
}

Ref<BubbleHandler> PuzzleCtrl::Shooter() const {
    return items->Shooter();
}

Ref<BubbleHandler> PuzzleCtrl::NextShooter() const {
    return queue->Next();
}

MatchSearch PuzzleCtrl::Search() const {
    return aiming->Search();
}

ShotPath PuzzleCtrl::PreviewShot(float degrees) const {
    return TraceShot(*this, isSpinner, currentPosition->Position(), Aiming::DirectionAt(degrees));
}

bool PuzzleCtrl::ShootAt(float degrees) {
    if (!CanShoot()) return false;
    aiming->ShootAt(degrees);
    return true;
}

int PuzzleCtrl::MoveCount() const {
    return flight->MoveCount();
}

int PuzzleCtrl::RemainCount() const {
    // Comes from `levelEnd`, not from the live field `remainCount`, which the next load sets anew.
    return levelEnd->ClearRemainCount();
}

void PuzzleCtrl::BoardPosition(bool isStart, std::function<void()> returnTime) {
    StartRoutine(boardMover->CoBoardPosition(isStart, std::move(returnTime)));
}

void PuzzleCtrl::BallChange() {
    queue->BallChange();
}

void PuzzleCtrl::BallBomb(bool isActiveCancle) {
    items->PutUp(BubbleType::Bomb, isActiveCancle);
}

void PuzzleCtrl::BallLightning(bool isActiveCancle) {
    items->PutUp(BubbleType::Lightning, isActiveCancle);
}

void PuzzleCtrl::BallRainbow(bool isActiveCancle) {
    items->PutUp(BubbleType::Rainbow, isActiveCancle);
}

void PuzzleCtrl::BallRocket(bool isActiveCancle) {
    items->PutUp(BubbleType::Rocket, isActiveCancle);
}

void PuzzleCtrl::ItemCancel() {
    items->Cancel();
}

BubbleType PuzzleCtrl::CurrentItemType() const {
    return items->CurrentItemType();
}

void PuzzleCtrl::SetRocketShooter() {
    boosters->SetRocketShooter();
}

void PuzzleCtrl::TutorialGuide(Vec3 pos) {
    // `pos` is an offset, not a world position: with the camera at (0, 5) an offset of (1, -2)
    // aims at (1, 3).
    aiming->AimAt(viewCamera->object->Position() + pos);
}

void PuzzleCtrl::DirectionActive(bool isActive, Ref<BubbleHandler> _shooter) {
    guide->DirectionActive(isActive, _shooter);
}

void PuzzleCtrl::SetAimDisable() {
    if (guide->Showing()) guide->Hide();
}

void PuzzleCtrl::ExecuteBonusTime() {
    levelEnd->ExecuteBonusTime();
}

void PuzzleCtrl::ExecuteFail() {
    levelEnd->ExecuteFail();
}

void PuzzleCtrl::Skip() {
    levelEnd->Skip();
}

void PuzzleCtrl::OnBubblePopped(const BubbleHandler& bubble) {
    // This only counts. After a shot the display is brought up to date by
    // `MatchRules::CoShowChallenge`, a frame later.
    ChallengeCounter::CountBubbleChallenge(bubble);
}

REGISTER_COMPONENT(PuzzleCtrl, grid, center, spinnerCenter, shooterBoard, currentPosition, nextPosition, thirdPosition,
                   fourthPosition, dropPosition, directions, walls, goodjob1, goodjob2, viewCamera, playCurtain,
                   scoreText, scoreProgress, bombComboProgress, rocketComboProgress, missionCtrl, changeShine,
                   btnCancel, itemForm, dailyChallenge, dailyChallengeIcon, dailyChallengeCount, shooterState,
                   remainCount, hasBombBubble, hasRocketBubble, State, Score, MoveCount, IsIdle, CanShoot, ShootAt,
                   BallChange, ItemCancel, CurrentItemType, SetRocketShooter);

} // namespace dawdle
