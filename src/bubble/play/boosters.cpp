/*
 * Keeps the charges of bomb and rocket and their gauges. CheckBooster counts popping shots towards
 * the rocket, while dropped bubbles raise dropCount elsewhere and CoChargeBooster shows it and
 * grants the bomb. Both end in Charge, which sets the flag in the shared tally; NoteFired clears
 * it. SetRocketShooter gives a rocket outright, and its routine pushes it into the queue once the
 * shooter is at rest.
 */
#include "bubble/play/boosters.h"

#include "bubble/data/data_container.h"
#include "bubble/play/guide.h"
#include "bubble/play/item_shooter.h"
#include "bubble/play/shooter_queue.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::puzzle {

using enum BubbleType;

void Boosters::Reset() {
    tally.hasBombBubble = tally.hasRocketBubble = false;
    EmptyGauge(Bomb);
    EmptyGauge(Rocket);
}

bool Boosters::IsCharged(BubbleType kind) const {
    return (kind == Bomb && tally.hasBombBubble) || (kind == Rocket && tally.hasRocketBubble);
}

Ref<ComboProgressBase> Boosters::GaugeOf(BubbleType kind) const {
    return kind == Bomb ? hud.bombComboProgress : hud.rocketComboProgress;
}

// Without a gauge the shooter's board serves as the place, so flights to and from it still have an
// end.
Vec3 Boosters::GaugePosition(BubbleType kind) const {
    return (GaugeOf(kind) ? GaugeOf(kind)->object : stage.shooterBoard)->Position();
}

// Clears the drop count for the bomb; the rocket's combo is left to the callers.
void Boosters::EmptyGauge(BubbleType kind) {
    if (kind == Bomb) tally.scoreInfo.dropCount = 0;
    if (const auto gauge = GaugeOf(kind)) gauge->InitGauge();
}

void Boosters::NoteFired(BubbleType kind) {
    if (kind == Bomb) tally.hasBombBubble = false;
    // The combo starts over just when a charge was held; a rocket fired without one leaves the
    // progress towards the next.
    if (kind == Rocket && tally.hasRocketBubble) {
        tally.hasRocketBubble = false;
        tally.scoreInfo.boosterPopCombo = -1;
    }
}

void Boosters::Announce(BubbleType kind) const {
    if (host.State() == GAMESTATE::PLAY) (kind == Bomb ? reports.onBoosterBomb : reports.onBoosterRocket).Raise();
}

void Boosters::Charge(BubbleType kind) {
    (kind == Bomb ? tally.hasBombBubble : tally.hasRocketBubble) = true;
    Announce(kind);
    if (const auto gauge = GaugeOf(kind); gauge && Root::Data()) {
        const auto& user = Root::Data()->userdata.record();
        gauge->SetArrow(kind == Bomb ? user.isFirstBombBooster : user.isFirstRocketBooster);
    }
}

// The combo rests at -1, so the gauge shows combo + 1. Seven popping plain shots take it from -1
// to 6, and 6 + 1 reaches boosterComboCount. A shot that pops nothing resets it whatever its kind;
// a popping shot of another kind leaves it as it was.
void Boosters::CheckBooster() {
    if (tally.hasRocketBubble) return;
    int& combo = tally.scoreInfo.boosterPopCombo;
    const bool counts = level.isUnlockRocket && shotState.moveShooter->Kind() == Normal;
    if (tally.scoreInfo.popScore <= 0) {
        combo = -1;
        EmptyGauge(Rocket);
    } else if (counts && combo < boosterComboCount) {
        ++combo;
    }
    if (!counts) return;

    if (combo == 0) reports.onShowTutorial(TutorialStep::kRocketGauge);
    if (hud.rocketComboProgress) hud.rocketComboProgress->SetGauge(boosterComboCount, combo + 1);
    if (combo + 1 >= boosterComboCount) Charge(Rocket);
}

// Still true at a count of 20, because the charge is granted only when a copy reaches the gauge
// 0.3 s later.
bool Boosters::IsBombCharging() const {
    return host.State() == GAMESTATE::PLAY && level.isUnlockBomb && !tally.hasBombBubble &&
           tally.scoreInfo.dropCount <= boosterDropCount;
}

Routine Boosters::CoChargeBooster(Data::Bubble dropped, Vec3 from) {
    constexpr float kSeconds = 0.3f;
    const auto copy = TakeBubbleEffect<BubbleHandler>("Bubble", host.object, from + BubbleLift::kTopmost);
    if (copy) {
        copy->SetData(dropped);
        copy->state = BubbleState::Drop;
        copy->StartShooterComboTail();
        Tween::Move(copy->object, GaugePosition(Bomb) + BubbleLift::kBlast, kSeconds);
        Tween::Scale(copy->object, 0.5f, kSeconds);
    }
    co_await Seconds(kSeconds);

    // The count is read on arrival, so it includes bubbles that landed during the flight. Several
    // copies can arrive past the threshold; the first charges the bomb and the others find the
    // flag set.
    if (hud.bombComboProgress) hud.bombComboProgress->SetGauge(boosterDropCount, tally.scoreInfo.dropCount);
    if (!tally.hasBombBubble && tally.scoreInfo.dropCount >= boosterDropCount) {
        Charge(Bomb);
        reports.onItemReset();
    }
    if (copy) QZPool::Abandon(copy->object);
}

void Boosters::SetRocketShooter() {
    // With a charge already held, the rocket goes to the wallet instead and is saved at once.
    if (tally.hasRocketBubble) {
        Quillora::Wallet::Gain("rocket", 1, "clear");
        Quillora::Wallet::Save();
        return;
    }
    tally.scoreInfo.boosterPopCombo = boosterComboCount;
    // Set before the routine has finished waiting, so a second call in the meantime goes to the
    // wallet and CheckBooster stops counting.
    tally.hasRocketBubble = true;
    host.StartRoutine(CoInsertBooster(Rocket));
}

Routine Boosters::CoInsertBooster(BubbleType kind) {
    // The queue can only be pushed back while it stands whole and in sight.
    co_await WaitUntil([this] {
        return !shotState.IsShotUnderway() && items.CurrentItemType() == Normal &&
               shotState.ballChangeState == BallChangeState::None;
    });
    if (guide.Showing()) guide.Hide();
    // Claimed before the pause, which keeps another waiting insertion from starting during it.
    shotState.ballChangeState = BallChangeState::Change;
    co_await Seconds(0.3);

    EmptyGauge(kind);
    Announce(kind);
    reports.onShowTutorial(kind == Bomb ? TutorialStep::kBombBooster : TutorialStep::kRocketBooster);
    queue.InsertBooster(kind, GaugePosition(kind) + BubbleLift::kCrash);
    reports.onItemReset();
}

} // namespace dawdle::puzzle
