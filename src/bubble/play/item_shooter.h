#pragma once

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// The bomb, lightning, rainbow or rocket that stands in the shooter while the queue waits hidden, and what it costs.
class ItemShooter {
public:
    explicit ItemShooter(PuzzleCtrl& pc) : pc(pc) {}

    /// From when it is put up until it is cancelled or its shot has been resolved.
    Ref<BubbleHandler> Item() const { return itemShooter; }
    /// Whether the level is the one that introduces the kind, where it is free.
    bool IsOnTrial(BubbleType kind) const;

    void Reset();
    /// The player's request; ignored unless the shooter is ready.
    void PutUp(BubbleType kind, bool isActiveCancle);
    void CreateItemShooter(BubbleType kind, bool isActiveCancle);
    /// The player's request; ignored while anything is on the move.
    void Cancel();
    /// Brings the queue back.
    void PutAway();
    /// Pays for the item as it is fired; false when there is none.
    bool UseItem();

private:
    void ShowButtons(bool cancel, bool others) const;

    PuzzleCtrl& pc;
    Ref<BubbleHandler> itemShooter;
};

/// "Bomb", "Lightning", "Rainbow" or "Rocket".
std::string ItemName(BubbleType kind);

} // namespace dawdle::puzzle
