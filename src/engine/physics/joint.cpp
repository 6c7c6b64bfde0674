/*
 * Keeps a joint listed in its home simulation for as long as it is enabled.
 */
#include "engine/physics/joint.h"

#include "engine/core/registry.h"
#include "engine/physics/simulation.h"

namespace dawdle {

void Joint::OnEnable() {
    Home().Add(*this);
}

void Joint::OnDisable() {
    Home().Remove(*this);
}

REGISTER_COMPONENT(Joint, collideConnected);

} // namespace dawdle
