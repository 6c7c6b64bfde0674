#include <algorithm>

#include "engine/game_kit.h"
#include "engine/physics2d/figure.h"
#include "engine/physics2d/physics2d.h"

namespace dawdle {
namespace {

constexpr float kSampleStep = 0.06f;   ///< world units between the points that are looked at
constexpr float kLookEvery = 0.15f;    ///< seconds between looks while nothing is held
constexpr float kUndoneMargin = 0.05f; ///< a figure stays done until this much more of it lies bare
/// A point this near a piece counts as covered, so that a hand's small gaps between the pieces do not matter.
constexpr float kSlack = 0.07f;

bool InFigure(const Figure2D& figure, Vec2 point) {
    return NearestInFigure(figure, point) == point;
}

} // namespace

/// The tangram's tray. It watches the figure that is shown, and once the pieces cover it the figure is done: the
/// tray says so, once, until a piece is taken off again or another figure is chosen. A figure's object has its
/// outline and a child "done", which is shown while it is done.
class TangramTray : public Component {
public:
    std::vector<Ref<Collider2D>> pieces;
    /// The outlines of the figures, switched off so that they stop nothing; the one whose object is shown counts.
    std::vector<Ref<Collider2D>> figures;
    float enough = 0.97f; ///< the share of the figure that the pieces must cover
    Event<> onDone, onUndone;

    bool done = false;
    float covered = 0; ///< the share of the shown figure that the pieces cover, when last looked

    /// The share of a figure that the pieces cover.
    float Covered(const Collider2D& outline) const;
    void OnFrame() override;

private:
    Ref<Collider2D> ShownFigure() const;
    void SetDone(bool now);

    Ref<Collider2D> lastFigure;
    float untilLook = 0;
};

Ref<Collider2D> TangramTray::ShownFigure() const {
    for (const auto& figure : figures) {
        if (figure && figure->object->ActiveInHierarchy()) return figure;
    }
    return {};
}

float TangramTray::Covered(const Collider2D& outline) const {
    const Figure2D figure = outline.FigureUnder(outline.object->WorldMatrix());
    if (figure.points.empty()) return 0;
    Vec2 low = figure.points.front(), high = low;
    for (const Vec2& point : figure.points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // A point further than the slack from a piece's box is not near it, which spares most of the pieces at each point.
    struct Reach {
        const Collider2D* piece;
        Vec2 low, high;
    };
    std::vector<Reach> reaches;
    for (const auto& piece : pieces) {
        if (!piece) continue;
        const Figure2D& shape = piece->WorldFigure();
        Reach reach{piece.get(), Vec2(piece->object->Position()), Vec2(piece->object->Position())};
        if (!shape.points.empty()) reach.low = reach.high = shape.points.front();
        for (const Vec2& point : shape.points) {
            reach.low = glm::min(reach.low, point);
            reach.high = glm::max(reach.high, point);
        }
        const float margin = kSlack + (shape.points.empty() ? 0 : shape.radius);
        reaches.push_back({reach.piece, reach.low - margin, reach.high + margin});
    }
    int inside = 0, under = 0;
    for (float y = low.y + kSampleStep / 2; y < high.y; y += kSampleStep) {
        for (float x = low.x + kSampleStep / 2; x < high.x; x += kSampleStep) {
            const Vec2 point{x, y};
            if (!InFigure(figure, point)) continue;
            ++inside;
            const auto near = [&](const Reach& reach) {
                if (glm::any(glm::lessThan(point, reach.low)) || glm::any(glm::greaterThan(point, reach.high))) {
                    return false;
                }
                return Distance(reach.piece->ClosestPoint(point), point) <= kSlack;
            };
            if (std::ranges::any_of(reaches, near)) ++under;
        }
    }
    return inside == 0 ? 0 : static_cast<float>(under) / static_cast<float>(inside);
}

void TangramTray::OnFrame() {
    const Ref<Collider2D> shown = ShownFigure();
    if (shown != lastFigure) {
        if (done) SetDone(false);
        lastFigure = shown;
        untilLook = 0;
    }
    // A piece in the hand is still on its way; look once it has been put down.
    if (!shown || Input::TouchCount() > 0 || Input::PointerPressed()) return;
    untilLook -= Time::Delta();
    if (untilLook > 0) return;
    untilLook = kLookEvery;

    covered = Covered(*shown);
    if (!done && covered >= enough) {
        SetDone(true);
    } else if (done && covered < enough - kUndoneMargin) {
        SetDone(false);
    }
}

void TangramTray::SetDone(bool now) {
    done = now;
    if (lastFigure) {
        if (const Ref<Object> mark = lastFigure->object->Parent()->Find("done")) mark->SetActive(now);
    }
    (now ? onDone : onUndone).Raise();
}

REGISTER_COMPONENT(TangramTray, pieces, figures, enough, onDone, onUndone, done, covered);

} // namespace dawdle
