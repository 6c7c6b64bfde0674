#pragma once

#include <vector>

#include "bubble/board/bubble_handler.h"

namespace dawdle {

class PuzzleCtrl;

namespace puzzle {
class CloudRules;
class DropRules;
class MatchRules;
class ScoreKeeper;
} // namespace puzzle

enum class PUMP_STATE { PLAY, IDLE, WAIT, DROP, MATCH, CLOUD, CREATE, END, CLEAR, FAIL };

/// A bubble that has come loose, with the cover and creator that go with it.
struct LooseBubble {
    Ref<BubbleHandler> bubble, cover, creator;
};

/// One phase of a turn: match, cloud, create, end, and then idle, clear or fail.
class GamePump {
public:
    explicit GamePump(PuzzleCtrl& controller) : PC(controller) {}
    virtual ~GamePump() = default;

    virtual PUMP_STATE State() const = 0;
    /// Runs once a frame during play, and gives the phase for the next frame.
    virtual GamePump& Next() = 0;
    /// Before the phase is entered.
    virtual void ResetPump() {}
    /// Before a level.
    virtual void InitPump() {}

    GamePump& GetNextPhaseOfEnd();

protected:
    /// A phase decides how the level goes on, the controller's own business: its phase, its state, its clear and
    /// fail tests and its end sequences. The rules that a phase runs are wired in by name.
    PuzzleCtrl& PC;
};

/// Waits for the next shot to park.
class IdlePump final : public GamePump {
public:
    using GamePump::GamePump;
    PUMP_STATE State() const override { return PUMP_STATE::IDLE; }
    GamePump& Next() override { return *this; }
    /// Between turns nothing else would notice that the board was cleared, as when a wall takes its last bubbles.
    void EndIfCleared();
};

/// Resolves the shot, waits for the pops, then drops what came loose.
class MatchPump final : public GamePump {
public:
    int matchCount = 0;      ///< bubbles that the shot reached
    bool plainShot = false;  ///< only then do the drops charge the bomb
    bool shotLanded = false; ///< a shot that was lost drops nothing

    using GamePump::GamePump;
    void Wire(puzzle::MatchRules& match, puzzle::ScoreKeeper& score, puzzle::DropRules& drop) {
        matchRules = &match;
        scoreKeeper = &score;
        dropRules = &drop;
    }
    PUMP_STATE State() const override { return PUMP_STATE::MATCH; }
    GamePump& Next() override;
    void ResetPump() override { isWait = false; }
    void InitPump() override;

    void SetUnlinkBubbles(std::vector<LooseBubble> loose) { dropBubbles = std::move(loose); }
    const std::vector<LooseBubble>& GetUnlinkBubbles() const { return dropBubbles; }
    /// Pays the combos and starts the drop, if the last shot still has them to come.
    void FinishTurn();
    /// Makes the match the controller's phase, from its start.
    void Begin();

private:
    std::vector<LooseBubble> dropBubbles; ///< the winged ones too
    bool isWait = false;                  ///< between the match and the drop
    puzzle::MatchRules* matchRules = nullptr;
    puzzle::ScoreKeeper* scoreKeeper = nullptr;
    puzzle::DropRules* dropRules = nullptr;
};

/// Bursts the clouds and ropes that have nothing left to hold.
class CloudPump final : public GamePump {
public:
    using GamePump::GamePump;
    void Wire(puzzle::CloudRules& rules) { cloudRules = &rules; }
    PUMP_STATE State() const override { return PUMP_STATE::CLOUD; }
    GamePump& Next() override;
    void ResetPump() override;

private:
    puzzle::CloudRules* cloudRules = nullptr;
    bool isWait = false;
    float waitTime = 0;
};

/// Lets bees and ladybirds lay their covers and move on.
class CreatePump final : public GamePump {
public:
    using GamePump::GamePump;
    void Wire(puzzle::CloudRules& rules) { cloudRules = &rules; }
    PUMP_STATE State() const override { return PUMP_STATE::CREATE; }
    GamePump& Next() override;

private:
    puzzle::CloudRules* cloudRules = nullptr;
};

/// Scrolls the board, then decides how the level goes on.
class EndPump final : public GamePump {
public:
    using GamePump::GamePump;
    PUMP_STATE State() const override { return PUMP_STATE::END; }
    GamePump& Next() override;
    void ResetPump() override { isWait = false; }

private:
    bool isWait = false;
    bool finished = false;
};

/// Leads a won level to its bonus time.
class ClearPump final : public GamePump {
public:
    using GamePump::GamePump;
    PUMP_STATE State() const override { return PUMP_STATE::CLEAR; }
    GamePump& Next() override;
    void ResetPump() override { SetWaitTime(false, 0); }
    void SetWaitTime(bool wait, float seconds);

private:
    bool isWait = false;
    float waitTime = 0;
};

/// Ends a level whose moves have run out.
class FailPump final : public GamePump {
public:
    using GamePump::GamePump;
    PUMP_STATE State() const override { return PUMP_STATE::FAIL; }
    GamePump& Next() override;
};

} // namespace dawdle
