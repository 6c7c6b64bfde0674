#pragma once

#include <vector>

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle {

/// The mark on a cell that an item would reach.
class GuideArea : public QZRecycler {
public:
    Ref<Object> guideArea;      ///< over a bubble
    Ref<Object> guideAreaEmpty; ///< over an empty cell

    void ShowGuideArea() { Show(true, false); }
    void ShowGuideAreaEmpty() { Show(false, true); }
    void TurnOff() { Show(false, false); }

private:
    void Show(bool filled, bool empty);
};

namespace puzzle {

class Aiming;

/// The dotted line of the aim, and the marks on the cells that an item would reach.
class Guide {
public:
    Guide(const BoardHost& host, const Stage& stage, const Reports& reports)
        : host(host), stage(stage), reports(reports) {}
    /// The aim, which is built after the guide.
    void Wire(const Aiming& aim) { aiming = &aim; }

    bool Showing() const;
    void Reset();
    void Hide();
    /// Lays the dots along the aim. Only a new aim shows them and works out the marks.
    void DirectionMove(Ref<BubbleHandler> shooter, Vec3 direction, bool isNewAim);
    void DirectionActive(bool isActive, Ref<BubbleHandler> shooter);

private:
    struct Dots {
        std::vector<Vec3> places;
        bool reachesBoard = true; ///< else the line ends in the open, and nothing is marked
    };

    Dots WalkToBoard(Vec3 at, Vec3 step, BubbleType kind) const;
    Dots WalkRoundSpinner(Vec3 at, Vec3 step, BubbleType kind) const;
    std::vector<Point> CellsReached(const BubbleHandler& shooter, Vec3 direction) const;
    std::vector<Point> RainbowCells(Point landing) const;
    void ShowGuideArea(const std::vector<Point>& cells);

    const BoardHost& host;
    const Stage& stage;
    const Reports& reports;
    const Aiming* aiming = nullptr;
    int directionCount = 0; ///< dots in the line
    std::vector<Ref<GuideArea>> guideAreas;
};

} // namespace puzzle
} // namespace dawdle
