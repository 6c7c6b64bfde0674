#include "bubble/play/item_shooter.h"

#include <utility>

#include "bubble/play/boosters.h"
#include "bubble/play/director_state.h"
#include "bubble/play/shooter_queue.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::puzzle {

std::string ItemName(BubbleType kind) {
    return WriteValue(kind).AsText();
}

bool ItemShooter::IsOnTrial(BubbleType kind) const {
    const int level = pc.currentLevel->levelNumber + 1;
    return (kind == BubbleType::Rainbow && level == DirectorState::unlockRainbowItem) ||
           (kind == BubbleType::Lightning && level == DirectorState::unlockLightningItem);
}

void ItemShooter::Reset() {
    itemShooter = {};
    ShowButtons(false, true);
}

void ItemShooter::PutUp(BubbleType kind, bool isActiveCancle) {
    const bool isReady = pc.shooterState == ShooterState::Stay && pc.ballChangeState == BallChangeState::None;
    const bool isOver = pc.remainCount <= 0 || pc.State() == GAMESTATE::FINAL;
    if (isReady && !isOver && !pc.IsShotUnderway()) CreateItemShooter(kind, isActiveCancle);
}

void ItemShooter::CreateItemShooter(BubbleType kind, bool isActiveCancle) {
    pc.ballChangeState = BallChangeState::Change;
    if (itemShooter) {
        itemShooter->SetData({.t = kind});
    } else {
        itemShooter = pc.queue->MakeShooter({.t = kind});
        pc.queue->Disappear();
    }
    itemShooter->object->SetPosition(pc.currentPosition->Position() + kBack);
    pc.StartRoutine(itemShooter->CoAppearBubble([this] { pc.ballChangeState = BallChangeState::None; }, 1));
    ShowButtons(isActiveCancle, false);
}

void ItemShooter::Cancel() {
    if (itemShooter && pc.ballChangeState == BallChangeState::None && !pc.IsShotUnderway()) PutAway();
}

void ItemShooter::PutAway() {
    const auto item = std::exchange(itemShooter, {});
    // One that landed under honey or a closed frog has not gone off, and now belongs to the board.
    if (item && !pc.grid->Holds(item)) QZPool::Abandon(item->object);
    ShowButtons(false, true);
    pc.queue->Appear();
}

bool ItemShooter::UseItem() {
    if (!itemShooter) return false;
    const BubbleType kind = itemShooter->Kind();
    if (pc.btnCancel) pc.btnCancel->SetActive(false);
    if (pc.boosters->IsCharged(kind)) {
        pc.boosters->EmptyGauge(kind);
    } else if (!IsOnTrial(kind)) {
        // The shot goes off whether or not the wallet has one, as with the rocket given at the start.
        Quillora::Wallet::Use(ToLower(ItemName(kind)), 1);
        Quillora::Wallet::Save();
    }
    return true;
}

void ItemShooter::ShowButtons(bool cancel, bool others) const {
    if (pc.btnCancel) pc.btnCancel->SetActive(cancel);
    if (pc.itemForm) pc.itemForm->SetActive(others);
}

} // namespace dawdle::puzzle
