/*
 * Picks a shot by previewing aims across an arc, guessing what each would take off the board, and
 * adding a share of the neighbouring aims' guesses. Choose runs Survey once and uses its landings
 * both for the bubble in the shooter and, if a swap is considered, for the next one; WorthOfEach
 * turns them into numbers. The board itself stays as it is: a Forecast notes on the side what
 * would be gone. Its tally covers one shot, so a new Forecast is made for each guess.
 */
#include "levels/auto_player.h"

#include <algorithm>
#include <map>

#include "bubble/play/aiming.h"

namespace dawdle::levels {
namespace {

using enum BubbleType;

constexpr float kLowestAngle = 10, kHighestAngle = 170;

// What a shot is worth, in bubbles taken off the board.
constexpr float kDuckWorth = 6, kMoveWorth = 3, kDentWorth = 0.6f, kPairWorth = 0.3f;
constexpr float kWastedWorth = -0.3f, kClutterWorth = -0.6f, kBuryingWorth = -0.08f, kWorthOfARowDown = -0.01f;

float WorthOfRemoving(const BubbleHandler& bubble) {
    return bubble.Kind() == RubberDuck ? kDuckWorth : IsColorType(bubble.Kind()) ? 1 : kDentWorth;
}

// Hit multiplies this by kMoveWorth, so a Plus adds 2 * 3 = 6 to its own worth and a Minus takes 6
// away.
int MovesFrom(BubbleType kind) {
    return kind == Plus ? 2 : kind == PlusTurn ? 1 : kind == MinusTurn ? -1 : kind == Minus ? -2 : 0;
}

/// A player's guess at what one shot would take off the board. The rules have the last word.
class Forecast {
public:
    explicit Forecast(const PuzzleCtrl& ctrl)
        : ctrl(ctrl), grid(*ctrl.grid), gone((grid.GetLastCols() + 1) * BubbleGrid::width) {}

    // Tallies the direct hits first, and then lets Fallen add what they leave without a hold. Call
    // it once on a Forecast, because `worth`, `struck` and `gone` carry over.
    float Landing(Point cell, const Data::Bubble& shot) {
        const auto touched = grid.GetNeighborBubbles(cell);
        std::size_t joined = 0;
        if (shot.t == Normal) joined = Match(cell, shot.c);
        for (const auto& bubble : touched) {
            // A Rainbow tries the colour of each neighbour, and one bubble of it is enough.
            if (shot.t == Rainbow && IsColorType(bubble->Kind())) Match(cell, ColorCode::Base(bubble->bubbleInfo.c), 1);
            if (IsMatchableWithoutColor(bubble->Kind())) Hit(bubble);
        }
        Blast(cell, shot.t);
        if (struck) return worth + Fallen();

        const bool bursts = std::ranges::any_of(touched, [](auto each) { return IsAroundMatchBubble(each->Kind()); });
        if (bursts) return kWastedWorth;
        // Nothing was hit, so the shot only fills the board. One that joins a single bubble and
        // touches two in row 5 is worth 0.3 - 0.16 - 0.05 = 0.09; one that joins none is worth
        // -0.81.
        return (joined > 0 ? kPairWorth : kClutterWorth) + kBuryingWorth * touched.size() + kWorthOfARowDown * cell.y;
    }

    float RocketAlong(Ray aim) {
        for (const Point cell : MatchSearch(grid, aim).GetRocketArea()) Hit(grid.Get(cell));
        return worth + Fallen();
    }

private:
    std::size_t IndexOf(Point cell) const { return cell.y * BubbleGrid::width + cell.x; }

    // Returns the group's size even if it is too small to hit, since Landing tells a pair from
    // clutter by it.
    std::size_t Match(Point cell, int color, std::size_t needed = 2) {
        const BubbleList group = ctrl.Search().ColorGroupAt(cell, color);
        if (group.size() >= needed) std::ranges::for_each(group, [this](auto bubble) { Hit(bubble); });
        return group.size();
    }

    void Blast(Point cell, BubbleType kind) {
        if (!IsSpecialBubble(kind)) return;
        const auto area =
            kind == Lightning ? CellsOfRow(cell.y) : Coordinate::GetNeighbor2Points(cell, kind == Bomb ? 2 : 1);
        for (const Point caught : area) Hit(grid.Get(caught));
    }

    void Hit(Ref<BubbleHandler> bubble) {
        if (!bubble || gone[IndexOf(bubble->Cell())] || !IsDestroyType(bubble->Kind())) return;
        struck = true;
        const Data::Bubble& info = bubble->bubbleInfo;
        // These lose only a layer, so they count as a dent and are not marked as gone: they go on
        // holding their neighbours in Fallen.
        const bool survives = grid.HasCover(bubble->Cell(), Honey) || (IsOneOf(info.t, Wood, Pinata) && info.c > 0) ||
                              (info.t == Normal && ColorCode::IsPair(info.c));
        worth += survives ? kDentWorth : WorthOfRemoving(*bubble) + kMoveWorth * MovesFrom(info.t);
        if (survives) return;
        // Marked before the blast, or two special bubbles in reach of each other would set each
        // other off without end.
        gone[IndexOf(bubble->Cell())] = true;
        Blast(bubble->Cell(), info.t);
    }

    bool IsAnchor(const BubbleHandler& bubble) const {
        return (bubble.Cell().y == 0 && !ctrl.isSpinner) || IsOneOf(bubble.Kind(), Cloud, Spinner) ||
               grid.HasCover(bubble.Cell(), Rope);
    }

    // Spreads out from the anchors through neighbouring bubbles; whatever is not reached falls.
    // `settled` starts as a copy of `gone`, so removed bubbles neither hold others nor count
    // twice.
    float Fallen() const {
        const BubbleList all = grid.GetRemainBubbles(false);
        std::vector<bool> settled = gone;
        BubbleList held;
        const auto hold = [&](Ref<BubbleHandler> bubble) {
            if (!settled[IndexOf(bubble->Cell())]) held.push_back(bubble);
            settled[IndexOf(bubble->Cell())] = true;
        };
        for (const auto& bubble : all) {
            if (IsAnchor(*bubble)) hold(bubble);
        }
        // By index, because `hold` appends to `held` during the loop and would invalidate
        // iterators.
        for (std::size_t next = 0; next < held.size(); ++next) {
            std::ranges::for_each(grid.GetNeighborBubbles(held[next]->Cell()), hold);
        }
        float fallen = 0;
        for (const auto& bubble : all) {
            if (!settled[IndexOf(bubble->Cell())] && !grid.HasCover(bubble->Cell(), Wing)) {
                fallen += WorthOfRemoving(*bubble);
            }
        }
        return fallen;
    }

    const PuzzleCtrl& ctrl;
    const BubbleGrid& grid;
    std::vector<bool> gone;
    float worth = 0;
    bool struck = false;
};

/// An aim that was tried.
struct Try {
    float degrees;
    std::optional<Point> landing; ///< none for a shot that is lost, or too clever for the player
};

// Both ends are tried: a step of 2 gives (170 - 10) / 2 + 1 = 81 aims. A spinner board allows one
// more bounce.
std::vector<Try> Survey(const PuzzleCtrl& ctrl, const Skill& skill) {
    std::vector<Try> tries;
    for (float degrees = kLowestAngle; degrees <= kHighestAngle; degrees += skill.angleStep) {
        const ShotPath path = ctrl.PreviewShot(degrees);
        const bool lands = !path.lost && path.reflectCount <= skill.mostBounces + ctrl.isSpinner;
        tries.push_back({degrees, lands ? std::optional(path.parkingStateInfo.destPoint) : std::nullopt});
    }
    return tries;
}

// Gives one worth for each try, in the same order, so that Choose can look at neighbours by index.
// A Rocket is valued along its aim, without a landing or bias.
std::vector<float> WorthOfEach(const PuzzleCtrl& ctrl, const std::vector<Try>& tries, const Data::Bubble& shot,
                               const std::function<float()>& bias) {
    constexpr float kNoLanding = -2;
    std::map<Point, float> known;
    std::vector<float> worths;
    for (const auto& [degrees, landing] : tries) {
        if (shot.t == Rocket) {
            const Ray aim{ctrl.Shooter()->object->Position(), puzzle::Aiming::DirectionAt(degrees)};
            worths.push_back(Forecast(ctrl).RocketAlong(aim));
            continue;
        }
        // The bias is rolled once for each cell, so that all aims that land there agree and the
        // player misjudges the spot, not the angle.
        if (landing && !known.contains(*landing)) known[*landing] = Forecast(ctrl).Landing(*landing, shot) * bias();
        worths.push_back(landing ? known[*landing] : kNoLanding);
    }
    return worths;
}

} // namespace

float AutoPlayer::Roll() {
    // The 2.0 makes this a floating-point division; in whole numbers the fraction would be lost.
    return static_cast<float>(2.0 * dice() / std::mt19937::max() - 1);
}

Aim AutoPlayer::Choose(const PuzzleCtrl& ctrl) {
    // A shaky hand prefers a wide target, and a steady one takes the middle of it.
    const float besideWeight = skill.shake > 0 ? 0.5f : 0.01f;
    // The size of a roll is spread evenly from 0 to 1, so a swapChance of 0.5 passes half the
    // time. The next shooter is tested here because the loop below reads it once a swap is
    // allowed.
    const bool maySwap = ctrl.remainCount > 1 && ctrl.NextShooter() && ctrl.Shooter()->Kind() == Normal &&
                         std::abs(Roll()) <= skill.swapChance;
    const auto tries = Survey(ctrl, skill);

    Aim best;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const bool swap : {false, true}) {
        if (swap && !maySwap) break;
        const auto worths = WorthOfEach(ctrl, tries, (swap ? ctrl.NextShooter() : ctrl.Shooter())->bubbleInfo,
                                        [this] { return (skill.triesToLose ? -1 : 1) + skill.misjudgement * Roll(); });
        // The first and last aims serve only as neighbours and are never chosen themselves.
        for (std::size_t at = 1; at + 1 < tries.size(); ++at) {
            // At a weight of 0.5, three aims worth 3 give the middle one 3 + 0.5 * 6 = 6, while a
            // lone 5 between two misses at -2 gets 3. At 0.01 the lone 5 wins, by 4.96 to 3.06.
            const float worth = worths[at] + besideWeight * (worths[at - 1] + worths[at + 1]);
            // A tie keeps the earlier aim, and so the bubble that is already in the shooter.
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {tries[at].degrees, swap};
        }
    }
    // Three even rolls add up to nearly a bell curve whose deviation is 1.
    for (int roll = 0; roll < 3; ++roll) best.degrees += skill.shake * Roll();
    return best;
}

} // namespace dawdle::levels
