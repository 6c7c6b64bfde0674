/*
 * Loads the field, answers the controller's events as a screen would, and steps frames until the
 * board is at rest or the level is over. Starting, shooting and swapping each hand one act to the
 * controller and then settle, and that settling is what makes time pass. The event handlers write
 * the outcome during those frames, and the loop reads it after each one. The time scale and the
 * sound switch are global, so they are saved before being changed and put back on destruction.
 */
#include "levels/play_table.h"

#include <stdexcept>

#include "bubble/play/board_mover.h"
#include "bubble/play/drop_rules.h"
#include "bubble/play/play_field.h"
#include "engine/content/resources.h"
#include "engine/core/loop.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle {
namespace {

constexpr float kFastScale = 30;
constexpr double kLongestWait = 60;

} // namespace

PlayTable::PlayTable(Pace pace)
    : field(Instantiate(Resources::Template("bubble/field"))),
      ctrl(field->GetInChildren<PuzzleCtrl>()),
      scaleBefore(Time::Scale()),
      soundBefore(QZSoundHelper::EnableSFX()) {
    Time::SetScale(pace == Pace::Fast ? kFastScale : 1);
    QZSoundHelper::SetEnableSFX(false);
    ctrl->showEffects = pace == Pace::Real;
    field->Get<PlayField>()->Layout();

    // What the play screen would answer.
    ctrl->onPuzzleReady.Subscribe(this, [this] {
        ctrl->GameStart();
        ctrl->shooterState = ShooterState::Stay;
    });
    ctrl->onShowTutorial.Subscribe(this, [this](int step) {
        if (step == TutorialStep::kBubblesLoose) ctrl->shooterState = ShooterState::Stay;
    });
    // Bonus time starts at once, but the outcome stays `Playing` until `onPuzzleClear`, so the
    // wait goes on through it.
    ctrl->onPuzzleClearStart.Subscribe(this, [](std::function<void()> startBonusTime) { startBonusTime(); });
    ctrl->onPuzzleClear.Subscribe(this, [this](const ScoreInfo&) { outcome = Outcome::Cleared; });
    ctrl->onPuzzleFail.Subscribe(this, [this] { outcome = Outcome::Failed; });
    ctrl->onMoveLeft.Subscribe(this, [this](int) { outcome = Outcome::Playing; });
}

PlayTable::~PlayTable() {
    DestroyNow(field);
    Time::SetScale(scaleBefore);
    QZSoundHelper::SetEnableSFX(soundBefore);
}

void PlayTable::Start(std::shared_ptr<Data::Level> level, std::uint64_t seed, bool withRocket) {
    outcome = Outcome::Playing;
    ctrl->LoadLevel(std::move(level), withRocket);
    // Seeded after the load, so that whatever the load draws does not shift the numbers that play
    // draws.
    SeedRandom(seed);
    Settle();
}

void PlayTable::Shoot(float degrees) {
    if (!ctrl->ShootAt(degrees)) throw std::logic_error("the shooter is not ready");
    Settle();
}

void PlayTable::Swap() {
    ctrl->BallChange();
    Settle();
}

void PlayTable::Settle() {
    // A level that is over need not be ready for another shot, so the outcome alone can end the
    // wait.
    RunUntil([this] { return outcome != Outcome::Playing || AtRest(); });
}

bool PlayTable::AtRest() const {
    return ctrl->IsIdle() && !ctrl->boardMover->IsMoving() && ctrl->dropRules->dropCoroutines.Empty() &&
           ctrl->CanShoot() && ctrl->grid->GetBubbles(BubbleState::Fly).empty();
}

void PlayTable::RunUntil(const std::function<bool()>& condition) {
    const double giveUp = Time::PreciseNow() + kLongestWait;
    while (!condition()) {
        if (Time::PreciseNow() > giveUp) throw std::runtime_error("the level has hung");
        StepFrame();
    }
}

} // namespace dawdle
