#pragma once

#include <random>

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::levels {

/// How well the auto-player plays.
struct Skill {
    float angleStep;    ///< degrees between the aims that it tries
    int mostBounces;    ///< that it thinks of; one more round a spinner
    float shake;        ///< the standard deviation of its aim, in degrees
    float misjudgement; ///< the share by which it may be wrong about what a shot is worth
    float swapChance;   ///< that it looks at the next bubble too
    bool triesToLose = false;
};

inline constexpr Skill kExpert{1, 2, 0, 0, 1};
/// Stands in for a relaxed person.
inline constexpr Skill kCasual{2, 1, 1.5f, 0.6f, 0.5f};

inline constexpr Skill kLoser{2, 1, 0, 0, 0, true};

/// What to do in one turn.
struct Aim {
    float degrees = 90;
    bool swapFirst = false;
};

/// Chooses shots on a board that is at rest. It looks one shot ahead, and has its own dice so that it leaves the
/// game's alone.
class AutoPlayer {
public:
    AutoPlayer(Skill skill, unsigned seed) : skill(skill), dice(seed) {}

    Aim Choose(const PuzzleCtrl& ctrl);

private:
    /// From -1 to 1.
    float Roll();

    Skill skill;
    std::mt19937 dice;
};

} // namespace dawdle::levels
