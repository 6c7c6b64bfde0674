#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle {

/// Plays levels by the real turn flow with no screen, stepping the frames itself. Only one may exist at a time.
class PlayTable : public Tracked {
public:
    enum class Pace {
        Real, ///< frame by frame, with all effects
        Fast, ///< time runs many times as fast, with no effects
    };
    enum class Outcome { Playing, Cleared, Failed };

    explicit PlayTable(Pace pace = Pace::Fast);
    PlayTable(const PlayTable&) = delete;
    ~PlayTable() override;

    PuzzleCtrl& Ctrl() const { return *ctrl; }
    /// `Cleared` only once the score is final.
    Outcome Result() const { return outcome; }

    // These return when the next shot can be aimed at a board that is at rest, or when the level is over.
    // They throw if neither comes to pass.

    /// The same level, seed and calls give the same run. No booster is unlocked until the controller's flags are set.
    void Start(std::shared_ptr<Data::Level> level, std::uint64_t seed = 1, bool withRocket = false);
    /// See `PuzzleCtrl::PreviewShot` for where it will land.
    void Shoot(float degrees);
    void Swap();
    /// After a call of one's own on the controller, such as putting up a charged booster.
    void Settle();
    /// Steps frames until the condition holds, and throws when it does not within a minute of game time.
    void RunUntil(const std::function<bool()>& condition);

private:
    bool AtRest() const;

    Ref<Object> field;
    Ref<PuzzleCtrl> ctrl;
    Outcome outcome = Outcome::Playing;
    float scaleBefore;
    bool soundBefore;
};

} // namespace dawdle
