#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace dawdle {

/// What one cut left.
struct SliceResult {
    std::vector<Ref<Object>> pieces;
    Vec2 middle{0};    ///< of the cut, in the world
    Vec2 direction{0}; ///< in which the blade moved
};

/// Marks an object with a `PolygonCollider2D` as one that can be cut. `PolygonSprite`s on its children are cut with it.
class Sliceable : public Component {
public:
    /// Replaces the object with a copy for each piece, whose origin is the middle of that piece. Nothing happens unless
    /// the line between the two points, in the object's space, passes right through.
    std::optional<SliceResult> Slice(Vec2 from, Vec2 to);

    /// Follows a blade that is at a point of the world in this frame, and cuts as it comes out at the far side.
    std::optional<SliceResult> FollowBlade(Vec2 blade);
    void ForgetBlade() { lastOutside.reset(); }

private:
    /// Where the blade last was before it came in.
    struct Sighting {
        Vec2 local, world;
    };
    std::optional<Sighting> lastOutside;
};

/// Makes the pointer a blade that cuts every `Sliceable` below this object in straight lines. It pushes no piece.
class SliceController : public Component {
public:
    Event<const SliceResult&> onSliced;

    void OnFrame() override;
};

} // namespace dawdle
