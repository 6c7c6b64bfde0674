#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/physics/fingerprint.h"

#include <cstdint>

namespace dawdle {

class Body;
class Simulation;

/// A query's layer mask (one bit per layer) that lets everything through.
inline constexpr std::uint32_t kEveryLayer = ~0u;
/// The layers that a query sees, given as a `LayerMask` or as its bits.
struct QueryLayers : LayerMask {
    QueryLayers(LayerMask mask) : LayerMask(mask) {}
    QueryLayers(std::uint32_t bits) : LayerMask{bits} {}
};

/// A ray length that reaches everything.
inline constexpr float kEndlessRay = 1e9f;

/// What 2D and 3D colliders share: a shape that follows its object and belongs to the nearest body at or above it.
class Collider : public Component {
public:
    bool isTrigger = false; ///< reports overlaps and stops nothing
    float friction = 0.4f;  ///< a pair uses the geometric mean
    float bounciness = 0;   ///< a pair uses the greater

    /// The upright box round the shape as it stands now.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

protected:
    /// The corners of an upright box.
    struct Extent {
        Vec3 low{0};
        Vec3 high{0};
    };

    virtual Simulation& Home() const = 0;
    /// Changes whenever a field that shapes the collider does.
    virtual Fingerprint ShapePrint() const = 0;
    /// Works out the shape in the world.
    virtual Extent Place() const = 0;
    /// Calls Place() if the object or the fields have changed since the last time.
    const Extent& Refresh() const;

private:
    friend class Simulation;

    int serial = 0; ///< its number in the simulation, new each time it is enabled
    mutable Extent extent;
    mutable Fingerprint placed;
};

} // namespace dawdle
