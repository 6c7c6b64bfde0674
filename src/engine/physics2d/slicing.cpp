/*
 * Cuts polygon objects in pieces along the pointer's path. While the pointer is held, and in the
 * frame of its release, SliceController passes its world position to each Sliceable below it.
 * FollowBlade remembers the last position outside the outline, so when the blade is outside again
 * the two positions give the line for Slice, which replaces the object by one copy for each shape.
 */
#include "engine/physics2d/slicing.h"

#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/polygon_sprite.h"

namespace dawdle {
namespace {

/// The blade must make this share of a cut by its own movement: a resting finger cuts nothing that flies past.
constexpr float kLeastBladeShare = 0.3f;

Vec2 MiddleOf(const Polygon& polygon) {
    // The middle of the bounding box, not the mean of the corners; the polygon needs at least one.
    Bounds bounds{Vec3(polygon.front(), 0)};
    for (const Vec2& corner : polygon) bounds.Include(Vec3(corner, 0));
    return bounds.center;
}

Ref<Object> MakePiece(Ref<Object> whole, Polygon outline) {
    const Vec2 middle = MiddleOf(outline);
    for (Vec2& corner : outline) corner -= middle;

    // Inactive, so that the piece's hooks see its own shape.
    const Ref<Object> piece = InstantiateInactive(whole, whole->Parent());
    piece->name = whole->name;
    // The origin moves to the outline's middle and corners and children move back by as much, so
    // nothing shifts in the world: with middle (2, 0), corner (3, 1) becomes (1, 1).
    piece->SetPosition(whole->ToWorld({middle, 0}));
    for (const auto& child : piece->Children()) {
        child->SetLocalXY(Vec2(child->LocalPosition()) - middle);
        for (const auto& sprite : child->GetAllInChildren<PolygonSprite>(Inactive::Include)) {
            sprite->outline = outline;
            // From the piece's space to the child's, for children with no turn or scale of their
            // own.
            for (Vec2& corner : sprite->outline) corner -= Vec2(child->LocalPosition());
        }
    }
    piece->Get<PolygonCollider2D>()->points = std::move(outline);
    piece->SetActive(true);
    return piece;
}

} // namespace

std::optional<SliceResult> Sliceable::Slice(Vec2 from, Vec2 to) {
    const Ref<Object> whole = object;
    const Polygon outline = whole->Get<PolygonCollider2D>()->points;
    const std::vector<Polygon> shapes = SlicePolygon(outline, from, to);
    if (shapes.empty()) return std::nullopt;

    const Vec2 along = Normalized(to - from);
    // The point of the cut nearest the outline's middle: along x from (0, 0), a middle of (3, 2)
    // gives (3, 0).
    SliceResult result{.middle = whole->ToWorld({from + along * Dot(MiddleOf(outline) - from, along), 0}),
                       .direction = whole->DirectionToWorld({along, 0})};
    for (const Polygon& shape : shapes) result.pieces.push_back(MakePiece(whole, shape));
    // Comes last, as the pieces are copied from the whole. This component goes with it, so only
    // locals are used from here.
    DestroyNow(whole);
    return result;
}

std::optional<SliceResult> Sliceable::FollowBlade(Vec2 blade) {
    const Vec2 local = object->ToLocal({blade, 0});
    // Inside, the last sighting stays as it is and so remains the entry point.
    if (PolygonContains(object->Get<PolygonCollider2D>()->points, local)) return std::nullopt;
    const auto entry = std::exchange(lastOutside, Sighting{local, blade});
    if (!entry) return std::nullopt;
    // The blade's path as the object sees it, with the entry moved along to where the object is
    // now. If that is 10, the blade itself must have travelled more than 3.
    const float length = Distance(Vec2(object->ToWorld({entry->local, 0})), blade);
    if (Distance(entry->world, blade) <= length * kLeastBladeShare) return std::nullopt;
    return Slice(entry->local, local);
}

void SliceController::OnFrame() {
    const Camera* camera = Camera::Main();
    const bool cutting = camera && (Input::PointerHeld() || Input::PointerReleased());
    for (const auto& body : object->GetAllInChildren<Sliceable>()) {
        // A new press forgets the old position, or the end of one swipe would be joined to the
        // start of the next.
        if (!cutting || Input::PointerPressed()) body->ForgetBlade();
        if (!cutting) continue;
        if (const auto cut = body->FollowBlade(camera->ScreenToWorld(Input::PointerPosition()))) onSliced.Raise(*cut);
    }
}

REGISTER_COMPONENT(Sliceable);
REGISTER_COMPONENT(SliceController);

} // namespace dawdle
