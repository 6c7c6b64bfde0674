#pragma once

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class Boosters;
class ShooterQueue;

/// The bomb, lightning, rainbow or rocket that stands in the shooter while the queue waits hidden, and what it costs.
class ItemShooter {
public:
    ItemShooter(BoardHost& host, const Stage& stage, const Hud& hud, ShotState& shotState, const LevelState& level,
                ShooterQueue& queue)
        : host(host), stage(stage), hud(hud), shotState(shotState), level(level), queue(queue) {}
    /// The boosters, which are built after the items.
    void Wire(Boosters& freeBoosters) { boosters = &freeBoosters; }

    /// From when it is put up until it is cancelled or its shot has been resolved.
    Ref<BubbleHandler> Item() const { return itemShooter; }
    /// What would be fired: the item if one is up, else the first of the queue.
    Ref<BubbleHandler> Shooter() const;
    /// `Normal` when no item is up.
    BubbleType CurrentItemType() const { return itemShooter ? itemShooter->Kind() : BubbleType::Normal; }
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

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    ShotState& shotState;
    const LevelState& level;
    ShooterQueue& queue;
    Boosters* boosters = nullptr;
    Ref<BubbleHandler> itemShooter;
};

/// "Bomb", "Lightning", "Rainbow" or "Rocket".
std::string ItemName(BubbleType kind);

} // namespace dawdle::puzzle
