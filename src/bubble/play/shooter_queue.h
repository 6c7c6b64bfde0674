#pragma once

#include <array>
#include <vector>

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class ItemShooter;

/// The bubbles waiting to be shot: the current and the next, and two more places behind them for when a booster has
/// been pushed in front. It deals colours that the board can use.
class ShooterQueue {
public:
    ShooterQueue(BoardHost& host, const Stage& stage, const Reports& reports, ShotState& shotState,
                 const LevelState& level)
        : host(host), stage(stage), reports(reports), shotState(shotState), level(level) {}
    /// The item in the shooter, which is built after the queue.
    void Wire(ItemShooter& itemShooter) { items = &itemShooter; }

    Ref<BubbleHandler> Current() const { return slots[kCurrent]; }
    Ref<BubbleHandler> Next() const { return slots[kNext]; }
    /// A new bubble under the shooter's board.
    Ref<BubbleHandler> MakeShooter(const Data::Bubble& info) const;

    void Reset();
    /// Fills the queue at the start, or moves it up after a shot. After an item's shot it only comes back.
    void GenerateShooter(bool startGame);
    /// Shows the queue again after moves were added.
    void Resume();
    /// Recolours the waiting bubbles whose colour has left the board.
    void CheckRemainShooter();
    /// The player's swap: the current bubble goes to the back.
    void BallChange();
    /// Takes the foremost bubble out; empty when there is none.
    Ref<BubbleHandler> TakeFirst();
    /// Makes way for an item.
    void Disappear();
    void Appear();
    /// Pushes the others back for a booster that flies in from a world position.
    void InsertBooster(BubbleType kind, Vec3 from);

private:
    enum Slot { kCurrent, kNext, kThird, kFourth };
    static constexpr std::array kSlots{kCurrent, kNext, kThird, kFourth};

    std::vector<int> RemainingColors() const;
    int DrawColor(const std::vector<int>& colors);
    int DrawRandomColor(const std::vector<int>& colors);
    void Deal(Slot slot, const std::vector<int>& colors);
    void MoveUp(const std::vector<int>& colors);
    /// Moves the slot's bubble there from where it stands, by way of `bend`.
    void Glide(Slot to, Vec3 bend, Ease ease = Ease::OutQuad);
    void GlideBetween(Slot from, Slot to, Vec2 bulge);
    void HoldInput();
    /// Shows as many as there are moves for, with only the current one's ready effect.
    void Show();
    Vec3 Anchor(Slot slot) const;

    BoardHost& host;
    const Stage& stage;
    const Reports& reports;
    ShotState& shotState;
    const LevelState& level;
    ItemShooter* items = nullptr;
    std::array<Ref<BubbleHandler>, 4> slots;
    std::vector<int> colorList;       ///< the last two colours drawn at random
    int shooterBubbleCreateCount = 0; ///< start colours used
    Tween hold;
};

} // namespace dawdle::puzzle
