/*
 * Puts an item in the shooter in place of the queue and pays for it when it is fired.
 * CreateItemShooter hides the queue and PutAway brings it back. From the swap until the item has
 * appeared, ballChangeState is Change, which makes PutUp and Cancel ignore requests.
 */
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
    // The unlock constants count from one higher: levelNumber 9 is compared as level 10.
    const int level = host.currentLevel->levelNumber + 1;
    return (kind == BubbleType::Rainbow && level == DirectorState::unlockRainbowItem) ||
           (kind == BubbleType::Lightning && level == DirectorState::unlockLightningItem);
}

Ref<BubbleHandler> ItemShooter::Shooter() const {
    return itemShooter ? itemShooter : queue.Current();
}

void ItemShooter::Reset() {
    itemShooter = {};
    ShowButtons(false, true);
}

void ItemShooter::PutUp(BubbleType kind, bool isActiveCancle) {
    const bool isReady =
        shotState.shooterState == ShooterState::Stay && shotState.ballChangeState == BallChangeState::None;
    const bool isOver = level.remainCount <= 0 || host.State() == GAMESTATE::FINAL;
    if (isReady && !isOver && !shotState.IsShotUnderway()) CreateItemShooter(kind, isActiveCancle);
}

void ItemShooter::CreateItemShooter(BubbleType kind, bool isActiveCancle) {
    shotState.ballChangeState = BallChangeState::Change;
    // With an item already up, the same bubble just changes its kind, and the queue, hidden
    // before, is not hidden again.
    if (itemShooter) {
        itemShooter->SetData({.t = kind});
    } else {
        itemShooter = queue.MakeShooter({.t = kind});
        queue.Disappear();
    }
    itemShooter->object->SetPosition(stage.currentPosition->Position() + kBack);
    host.StartRoutine(itemShooter->CoAppearBubble([this] { shotState.ballChangeState = BallChangeState::None; }, 1));
    ShowButtons(isActiveCancle, false);
}

void ItemShooter::Cancel() {
    if (itemShooter && shotState.ballChangeState == BallChangeState::None && !shotState.IsShotUnderway()) PutAway();
}

void ItemShooter::PutAway() {
    // The member is emptied first, so Shooter gives the queue's bubble again from here on.
    const auto item = std::exchange(itemShooter, {});
    // One that landed under honey or a closed frog has not gone off, and now belongs to the board.
    if (item && !stage.grid->Holds(item)) QZPool::Abandon(item->object);
    ShowButtons(false, true);
    queue.Appear();
}

// A charged gauge is spent first, even on a trial level; the wallet is touched only when neither
// applies. The item stays in itemShooter until PutAway.
bool ItemShooter::UseItem() {
    if (!itemShooter) return false;
    const BubbleType kind = itemShooter->Kind();
    if (hud.btnCancel) hud.btnCancel->SetActive(false);
    if (boosters->IsCharged(kind)) {
        boosters->EmptyGauge(kind);
    } else if (!IsOnTrial(kind)) {
        // The shot goes off whether or not the wallet has one, as with the rocket given at the start.
        Quillora::Wallet::Use(ToLower(ItemName(kind)), 1);
        Quillora::Wallet::Save();
    }
    return true;
}

void ItemShooter::ShowButtons(bool cancel, bool others) const {
    if (hud.btnCancel) hud.btnCancel->SetActive(cancel);
    if (hud.itemForm) hud.itemForm->SetActive(others);
}

} // namespace dawdle::puzzle
