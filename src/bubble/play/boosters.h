#pragma once

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class Guide;
class ItemShooter;
class ShooterQueue;

/// The two free boosters: popping shots in a row charge the rocket, and dropped bubbles the bomb.
class Boosters {
public:
    static constexpr int boosterComboCount = 7;
    static constexpr int boosterDropCount = 20;

    Boosters(BoardHost& host, const Stage& stage, const Hud& hud, const Reports& reports, ShotState& shotState,
             const LevelState& level, ScoreState& tally, ShooterQueue& queue, const ItemShooter& items, Guide& guide)
        : host(host),
          stage(stage),
          hud(hud),
          reports(reports),
          shotState(shotState),
          level(level),
          tally(tally),
          queue(queue),
          items(items),
          guide(guide) {}

    void Reset();
    bool IsCharged(BubbleType kind) const;
    void EmptyGauge(BubbleType kind);
    /// Any bomb or rocket that is fired uses up the charge of its kind.
    void NoteFired(BubbleType kind);
    /// Counts a resolved shot for the rocket.
    void CheckBooster();
    /// Whether what a plain shot drops counts for the bomb now.
    bool IsBombCharging() const;
    /// Flies a copy of a fallen bubble to the bomb's gauge, which then shows the count.
    Routine CoChargeBooster(Data::Bubble dropped, Vec3 from);
    void SetRocketShooter();

private:
    Ref<ComboProgressBase> GaugeOf(BubbleType kind) const;
    Vec3 GaugePosition(BubbleType kind) const;
    void Announce(BubbleType kind) const;
    void Charge(BubbleType kind);
    Routine CoInsertBooster(BubbleType kind);

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    const Reports& reports;
    ShotState& shotState;
    const LevelState& level;
    ScoreState& tally;
    ShooterQueue& queue;
    const ItemShooter& items;
    Guide& guide;
};

} // namespace dawdle::puzzle
