/*
 * Draws the dotted line of the aim and marks the cells an item would reach. DirectionMove walks
 * from the shooter in even steps, over a flat board or round a spinner, and moves the dot objects
 * to the places found. It then refreshes marks and visibility only if the aim is new or a visible
 * line has changed its length. That length is kept in directionCount, which must be set before
 * DirectionActive reads it to choose the dots to show.
 */
#include "bubble/play/guide.h"

#include <algorithm>
#include <utility>

#include "bubble/board/bubble_sprites.h"
#include "bubble/play/aiming.h"
#include "bubble/play/shot_path.h"

namespace dawdle {

void GuideArea::Show(bool filled, bool empty) {
    guideArea->SetActive(filled);
    guideAreaEmpty->SetActive(empty);
}

REGISTER_DERIVED(GuideArea, QZRecycler, guideArea, guideAreaEmpty);

namespace puzzle {
namespace {

// The order matters: DotSprite picks from this list by the bubble's colour number.
constexpr BubbleSprites::Names<6> normalSpriteNames{"obj_guideball_red",    "obj_guideball_green",
                                                    "obj_guideball_blue",   "obj_guideball_yellow",
                                                    "obj_guideball_purple", "obj_guideball_orange"};

// The rainbow counts from the far end, so the colours there stay put when the line grows or
// shrinks: the last shown dot has dotsFromEnd 1 and is green.
std::string_view DotSprite(const BubbleHandler& shooter, int dotsFromEnd) {
    switch (shooter.Kind()) {
        case BubbleType::Normal:
            return BubbleSprites::Pick(normalSpriteNames, shooter.bubbleInfo.c);
        case BubbleType::Rainbow:
            return normalSpriteNames[dotsFromEnd % ColorCode::kColors];
        case BubbleType::Lightning:
            return "obj_guideline_lightning";
        case BubbleType::Bomb:
            return "obj_guideline_bomb";
        case BubbleType::Rocket:
            return "obj_guideball_rocket";
        default:
            return "obj_guideline";
    }
}

} // namespace

// The first dot stands for the whole line, so a line of length zero counts as not showing.
bool Guide::Showing() const {
    return stage.directions.front()->object->ActiveSelf();
}

// Unlike Hide, this sends no report to the UI and lets go of the marks instead of keeping them for
// reuse.
void Guide::Reset() {
    guideAreas.clear();
    directionCount = 0;
    for (const auto& dot : stage.directions) dot->object->SetActive(false);
}

void Guide::Hide() {
    DirectionActive(false, {});
    ShowGuideArea({});
}

void Guide::DirectionMove(Ref<BubbleHandler> shooter, Vec3 direction, bool isNewAim) {
    const Vec3 start = shooter->object->Position() + kBack, step = direction * kDotSpacing;
    const Dots dots =
        host.isSpinner ? WalkRoundSpinner(start, step, shooter->Kind()) : WalkToBoard(start, step, shooter->Kind());
    // A bounce round the spinner adds two places in one pass, so there can be one more place than
    // dots: with 20 dots and 19 places so far, it ends at 21.
    const auto placed = std::min(dots.places.size(), stage.directions.size());
    for (std::size_t i = 0; i < placed; ++i) stage.directions[i]->object->SetPosition(dots.places[i]);

    // The board may move under a resting finger, and the line then grows or shrinks with it.
    const int count = std::max(static_cast<int>(placed) - 1, 0);
    // The last place is left out of the count, so 8 places show 7 dots. The exchange stores the
    // new length and compares it with the old one in one go.
    const bool lengthChanged = std::exchange(directionCount, count) != count;
    // The dots have already been moved by now. A changed length refreshes only a line that is
    // visible, so a hidden one is not brought back.
    if (!isNewAim && !(lengthChanged && Showing())) return;
    ShowGuideArea(dots.reachesBoard ? CellsReached(*shooter, direction) : std::vector<Point>());
    DirectionActive(true, shooter);
}

// The step that would pass the end or strike a bubble is not added, so the line stops just short
// of it.
Guide::Dots Guide::WalkToBoard(Vec3 at, Vec3 step, BubbleType kind) const {
    const bool isRocket = kind == BubbleType::Rocket;
    const float boardTop = stage.grid->object->Position().y, viewTop = stage.grid->object->Parent()->Position().y;
    // A rocket's line goes through the bubbles, up to two rows past the top of the view.
    const bool scrolled = boardTop - viewTop > 2.5f * Coordinate::sizeY;
    // With rows 1 high and the view's top at 10, a board top at 15 counts as scrolled and ends a
    // rocket's line at 12; other kinds go on to 16.
    const float end = isRocket && scrolled ? viewTop + 2 * Coordinate::sizeY : boardTop + Coordinate::sizeY;

    Dots dots;
    while (dots.places.size() < stage.directions.size()) {
        const Vec3 ahead = at + step;
        const auto hit = CrossWall(stage, host.isSpinner, at, ahead);
        if (ahead.y > end || (isRocket ? hit.has_value() : IsCollidingBubble(stage, host.isSpinner, at, ahead))) break;
        // The dot goes on the wall itself, and the next one is a full step away in the mirrored
        // direction.
        if (hit) step = hit->Reflect(step);
        dots.places.push_back(at = hit ? hit->point : ahead);
    }
    return dots;
}

// Each pass ends by adding a place, also after the rocket's continue, but a break skips that.
Guide::Dots Guide::WalkRoundSpinner(Vec3 at, Vec3 step, BubbleType kind) const {
    const int mostBounces = kind == BubbleType::Normal ? 1 : kMostBounces;
    Dots dots;
    for (int bounces = 0; dots.places.size() < stage.directions.size(); dots.places.push_back(at)) {
        Vec3 probe = at;
        at += step;
        if (const auto hit = CrossWall(stage, host.isSpinner, probe, at)) {
            step = hit->Reflect(step);
            dots.places.push_back(at = hit->point);
            if (kind == BubbleType::Rocket) break;
            probe = at + step;
            // Touching the bottom wall lifts the count to kMostBounces + 1, so an item's line ends
            // there at once unless it strikes a bubble first.
            bounces = hit->wall == ParkingStateInfo::WALL::BOTTOM ? kMostBounces + 1 : bounces + 1;
        }
        if (kind == BubbleType::Rocket) continue;
        if (IsCollidingBubble(stage, host.isSpinner, probe, at)) break;
        // A normal bubble goes on after its first bounce, as 1 is not above 1, and its line ends
        // at the second. The bubble test comes first, so a line that strikes one still counts as
        // reaching the board.
        if (bounces > mostBounces) {
            dots.reachesBoard = false;
            break;
        }
    }
    return dots;
}

// Without a shooter this is the same as switching the line off.
void Guide::DirectionActive(bool isActive, Ref<BubbleHandler> shooter) {
    isActive = isActive && shooter;
    if (!isActive) reports.onShowUI();
    if (isActive && !host.isSpinner) reports.onHideUI();
    if (isActive && shooter->Kind() == BubbleType::Rocket) {
        shooter->object->SetLocalEuler({0, 0, Heading(aiming->Direction()) - 90});
    }
    for (int i = 0; const auto& dot : stage.directions) {
        // With directionCount 7 the first dot gets 7, the seventh gets 1 and is still shown, and
        // the eighth gets 0 and is hidden.
        const int dotsFromEnd = directionCount - i++;
        const bool shown = isActive && dotsFromEnd > 0;
        if (shown) dot->image = BubbleSprites::Get(DotSprite(*shooter, dotsFromEnd));
        dot->object->SetActive(shown);
    }
}

std::vector<Point> Guide::CellsReached(const BubbleHandler& shooter, Vec3 direction) const {
    using enum BubbleType;
    if (shooter.Kind() == Rocket) return aiming->Search().GetRocketArea();
    if (!IsOneOf(shooter.Kind(), Lightning, Bomb, Rainbow)) return {};
    // The landing cell comes from the shot's own path, not from the dots, which may run out before
    // they get there.
    const ShotPath path = TraceShot(stage, host.isSpinner, shooter.object->Position(), direction);
    if (path.lost) return {};
    const Point landing = path.parkingStateInfo.destPoint;
    if (shooter.Kind() == Lightning) return CellsOfRow(landing.y);
    return shooter.Kind() == Bomb ? Coordinate::GetNeighbor2Points(landing, 2) : RainbowCells(landing);
}

std::vector<Point> Guide::RainbowCells(Point landing) const {
    std::vector<Point> cells;
    for (const auto& neighbor : stage.grid->GetNeighborBubbles(landing)) {
        const BubbleType kind = neighbor->Kind();
        if (kind == BubbleType::Copy || IsAroundMatchBubble(kind)) cells.push_back(neighbor->Cell());
        if (!IsColorType(kind)) continue;
        // Two neighbours of one group each bring in the whole group, so the same cell can be
        // listed several times.
        for (const auto& ring : aiming->Search().GetColorTypeStepMatchBubbles(false, neighbor, 0)) {
            for (const auto& bubble : ring) cells.push_back(bubble->Cell());
        }
    }
    // Two marks on one cell would show darker than the rest.
    std::ranges::sort(cells);
    // unique drops only equal cells that stand side by side, so it depends on the sort before it.
    cells.erase(std::ranges::unique(cells).begin(), cells.end());
    return cells;
}

void Guide::ShowGuideArea(const std::vector<Point>& cells) {
    // Spare marks are kept: the pool would make new ones with every move of the finger.
    while (guideAreas.size() < cells.size())
        guideAreas.push_back(QZPool::GetItem<GuideArea>("GuideArea", stage.grid->object));
    for (std::size_t i = 0; i < guideAreas.size(); ++i) {
        GuideArea& mark = *guideAreas[i];
        // After five cells, a call with three switches the last two marks off but keeps them; an
        // empty list hides them all.
        mark.object->SetActive(i < cells.size());
        if (i >= cells.size()) continue;
        // The marks are children of the grid, so a local position keeps them on their cells when
        // the board moves.
        mark.object->SetLocalPosition(Coordinate::PuzzleToWorld(cells[i]) + 3.f * kBack);
        mark.object->SetLocalScale(Vec3(Coordinate::sizeX));
        stage.grid->Get(cells[i]) ? mark.ShowGuideArea() : mark.ShowGuideAreaEmpty();
    }
}

} // namespace puzzle
} // namespace dawdle
