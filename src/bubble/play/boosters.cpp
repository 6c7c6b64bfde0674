#include "bubble/play/boosters.h"

#include "bubble/data/data_container.h"
#include "bubble/play/shooter_queue.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::puzzle {

using enum BubbleType;

void Boosters::Reset() {
    pc.hasBombBubble = pc.hasRocketBubble = false;
    EmptyGauge(Bomb);
    EmptyGauge(Rocket);
}

bool Boosters::IsCharged(BubbleType kind) const {
    return (kind == Bomb && pc.hasBombBubble) || (kind == Rocket && pc.hasRocketBubble);
}

Ref<ComboProgressBase> Boosters::GaugeOf(BubbleType kind) const {
    return kind == Bomb ? pc.bombComboProgress : pc.rocketComboProgress;
}

Vec3 Boosters::GaugePosition(BubbleType kind) const {
    return (GaugeOf(kind) ? GaugeOf(kind)->object : pc.shooterBoard)->Position();
}

void Boosters::EmptyGauge(BubbleType kind) {
    if (kind == Bomb) pc.scoreInfo.dropCount = 0;
    if (const auto gauge = GaugeOf(kind)) gauge->InitGauge();
}

void Boosters::NoteFired(BubbleType kind) {
    if (kind == Bomb) pc.hasBombBubble = false;
    if (kind == Rocket && pc.hasRocketBubble) {
        pc.hasRocketBubble = false;
        pc.scoreInfo.boosterPopCombo = -1;
    }
}

void Boosters::Announce(BubbleType kind) const {
    if (pc.State() == GAMESTATE::PLAY) (kind == Bomb ? pc.onBoosterBomb : pc.onBoosterRocket).Raise();
}

void Boosters::Charge(BubbleType kind) {
    (kind == Bomb ? pc.hasBombBubble : pc.hasRocketBubble) = true;
    Announce(kind);
    if (const auto gauge = GaugeOf(kind); gauge && Root::Data()) {
        const auto& user = Root::Data()->userdata.record();
        gauge->SetArrow(kind == Bomb ? user.isFirstBombBooster : user.isFirstRocketBooster);
    }
}

void Boosters::CheckBooster() {
    if (pc.hasRocketBubble) return;
    int& combo = pc.scoreInfo.boosterPopCombo;
    const bool counts = pc.isUnlockRocket && pc.moveShooter->Kind() == Normal;
    if (pc.scoreInfo.popScore <= 0) {
        combo = -1;
        EmptyGauge(Rocket);
    } else if (counts && combo < boosterComboCount) {
        ++combo;
    }
    if (!counts) return;

    if (combo == 0) pc.onShowTutorial(TutorialStep::kRocketGauge);
    if (pc.rocketComboProgress) pc.rocketComboProgress->SetGauge(boosterComboCount, combo + 1);
    if (combo + 1 >= boosterComboCount) Charge(Rocket);
}

bool Boosters::IsBombCharging() const {
    return pc.State() == GAMESTATE::PLAY && pc.isUnlockBomb && !pc.hasBombBubble &&
           pc.scoreInfo.dropCount <= boosterDropCount;
}

Routine Boosters::CoChargeBooster(Data::Bubble dropped, Vec3 from) {
    constexpr float kSeconds = 0.3f;
    const auto copy = TakeBubbleEffect<BubbleHandler>("Bubble", pc.object, from + BubbleLift::kTopmost);
    if (copy) {
        copy->SetData(dropped);
        copy->state = BubbleState::Drop;
        copy->StartShooterComboTail();
        Tween::Move(copy->object, GaugePosition(Bomb) + BubbleLift::kBlast, kSeconds);
        Tween::Scale(copy->object, 0.5f, kSeconds);
    }
    co_await Seconds(kSeconds);

    if (pc.bombComboProgress) pc.bombComboProgress->SetGauge(boosterDropCount, pc.scoreInfo.dropCount);
    if (!pc.hasBombBubble && pc.scoreInfo.dropCount >= boosterDropCount) {
        Charge(Bomb);
        pc.onItemReset();
    }
    if (copy) QZPool::Abandon(copy->object);
}

void Boosters::SetRocketShooter() {
    if (pc.hasRocketBubble) {
        Quillora::Wallet::Gain("rocket", 1, "clear");
        Quillora::Wallet::Save();
        return;
    }
    pc.scoreInfo.boosterPopCombo = boosterComboCount;
    pc.hasRocketBubble = true;
    pc.StartRoutine(CoInsertBooster(Rocket));
}

Routine Boosters::CoInsertBooster(BubbleType kind) {
    // The queue can only be pushed back while it stands whole and in sight.
    co_await WaitUntil([this] {
        return !pc.IsShotUnderway() && pc.CurrentItemType() == Normal && pc.ballChangeState == BallChangeState::None;
    });
    pc.SetAimDisable();
    pc.ballChangeState = BallChangeState::Change;
    co_await Seconds(0.3);

    EmptyGauge(kind);
    Announce(kind);
    pc.onShowTutorial(kind == Bomb ? TutorialStep::kBombBooster : TutorialStep::kRocketBooster);
    pc.queue->InsertBooster(kind, GaugePosition(kind) + BubbleLift::kCrash);
    pc.onItemReset();
}

} // namespace dawdle::puzzle
