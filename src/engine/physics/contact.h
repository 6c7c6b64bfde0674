#pragma once

#include "engine/core/object.h"

namespace dawdle {

/// Two colliders touching or overlapping, as seen from one of them.
template <class ColliderType, class Vector>
struct BasicContact {
    Ref<Object> other; ///< the other collider's object
    Ref<ColliderType> otherCollider;
    Ref<ColliderType> ownCollider;
    Vector point{0};
    Vector normal{0};           ///< from the other collider towards our own
    Vector relativeVelocity{0}; ///< the other's less our own, before they pushed each other

    float Speed() const { return glm::length(relativeVelocity); }
};

/// Implemented by components that want to hear of the contacts of their object's colliders, or of their body's.
/// Each pair of colliders gives one enter, a stay in every later step, and one exit; see docs/physics.md.
template <class Contact>
class BasicContactListener {
public:
    virtual ~BasicContactListener() = default;

    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
};

} // namespace dawdle
