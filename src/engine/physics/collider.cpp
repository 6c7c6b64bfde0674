/*
 * Registers a collider with its simulation while it is enabled, and caches its box in the world.
 */
#include "engine/physics/collider.h"

#include "engine/core/registry.h"
#include "engine/physics/simulation.h"

namespace dawdle {

Bounds Collider::WorldBounds() const {
    const Extent& box = Refresh();
    return Bounds::FromCorners(box.low, box.high);
}

void Collider::OnEnable() {
    Home().Add(*this);
}

void Collider::OnDisable() {
    Home().Remove(*this);
}

void Collider::OnDestroy() {
    Home().EndContactsOf(*this);
}

void Collider::OnParentChanged() {
    Home().TreeChanged();
}

const Collider::Extent& Collider::Refresh() const {
    const auto print = Fingerprint::Of(ShapePrint(), object->WorldVersion());
    // Swaps in the new print and compares it with the old; `Place` must depend on nothing that the
    // print leaves out.
    if (std::exchange(placed, print) != print) extent = Place();
    return extent;
}

REGISTER_COMPONENT(Collider, isTrigger, friction, bounciness);

} // namespace dawdle
