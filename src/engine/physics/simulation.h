#pragma once

#include <map>
#include <unordered_map>

#include "engine/physics/contact.h"
#include "engine/physics/solver.h"

namespace dawdle {

/// The part of a physics world that is the same in 2D and 3D: it keeps a solver in step with the objects, and turns
/// what touches into events. The solver exists only while there is something to simulate.
class Simulation {
public:
    explicit Simulation(Vec3 gravity);
    virtual ~Simulation() = default;

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// Ends the collider's contacts while their handlers can still look at it.
    void EndContactsOf(const Collider& collider);
    void TreeChanged() { ownersStale = orderStale = true; }

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 newGravity);
    /// The next step builds the solver afresh.
    void DropSolver();
    bool HasSolver() const { return solver != nullptr; }

    void Step();
    /// Puts the bodies' objects `share` of the way through the last step.
    void Show(float share);

    /// Calls `visit(collider, low, high)`, with its upright box, for each enabled collider on those layers.
    template <class Visit>
    void ForEachCollider(LayerMask layers, Visit visit) const {
        for (const auto& [serial, piece] : pieces) {
            if (!layers.Has(piece.collider->object->layer)) continue;
            const auto& extent = piece.collider->Refresh();
            visit(*piece.collider, extent.low, extent.high);
        }
    }

protected:
    enum class Stage { Enter, Stay, Exit };

    /// One side of a pair.
    struct Party {
        Ref<Collider> collider;
        Ref<Object> bodyObject; ///< empty when it is the collider's own
    };

    /// Two colliders in touch, as the first sees it.
    struct Meeting {
        Party own, other;
        Vec3 point{0}, normal{0}, relativeVelocity{0};
        bool trigger = false;
    };

    virtual std::unique_ptr<Solver> MakeSolver() = 0;
    /// As much of a pose as the solver knows about.
    virtual RigidPose Frame(const RigidPose& pose) const { return pose; }
    virtual bool IsListener(Component& component) const = 0;
    virtual void Tell(Component& listener, Stage stage, const Meeting& meeting) const = 0;

private:
    using PairKey = std::pair<int, int>;
    using Meetings = std::map<PairKey, Meeting>;

    PhysicsRig* BodyRigAbove(Object* object) const;
    void Detach(PhysicsPiece& piece);
    void AssignOwners();
    void Follow(PhysicsPiece& piece);
    void Follow(PhysicsLink& link);
    void Tie(PhysicsLink& link, const Joint::Ends& ends);
    void ShowInOrder(float share);

    bool FindListeners();
    void ProbeOthers(std::vector<PhysicsTouch>& touches);
    Meetings Meet(const std::vector<PhysicsTouch>& touches) const;
    void Report(const Meetings& present);
    void Announce(Stage stage, Meeting meeting) const;

    Vec3 gravity;
    int lastSerial = 0;
    // By serial, so that every walk has the same order in every run.
    std::unique_ptr<Solver> solver;
    std::map<int, PhysicsPiece> pieces;
    std::map<int, PhysicsRig> rigs; ///< under the serial of the body, or of the lone collider
    std::map<int, PhysicsLink> links;
    Meetings meetings; ///< entered and not yet left

    std::unordered_map<const Object*, PhysicsRig*> bodyRigs;
    std::vector<Body*> parentsFirst;
    bool ownersStale = false, orderStale = false;
};

/// A simulation that tells its events to `BasicContactListener`s.
template <class ColliderType, class Vector>
class SimulationOf : public Simulation {
public:
    using Simulation::Simulation;

private:
    using Contact = BasicContact<ColliderType, Vector>;
    using Listener = BasicContactListener<Contact>;

    bool IsListener(Component& component) const final { return dynamic_cast<Listener*>(&component); }

    void Tell(Component& component, Stage stage, const Meeting& meeting) const final {
        auto* listener = dynamic_cast<Listener*>(&component);
        const Contact contact{meeting.other.collider->object,
                              static_cast<ColliderType*>(meeting.other.collider.get()),
                              static_cast<ColliderType*>(meeting.own.collider.get()),
                              Vector(meeting.point),
                              Vector(meeting.normal),
                              Vector(meeting.relativeVelocity)};
        switch (stage) {
            case Stage::Enter:
                return meeting.trigger ? listener->OnTriggerEnter(contact) : listener->OnContactEnter(contact);
            case Stage::Stay:
                return meeting.trigger ? listener->OnTriggerStay(contact) : listener->OnContactStay(contact);
            case Stage::Exit:
                return meeting.trigger ? listener->OnTriggerExit(contact) : listener->OnContactExit(contact);
        }
    }
};

/// The nearest enabled body of that kind on an object or above it.
template <class BodyKind>
Ref<BodyKind> BodyAbove(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        if (const auto body = object->Get<BodyKind>(); body && body->Enabled()) return body;
    }
    return {};
}

/// The nearest of hits that are sorted by distance.
template <class Hit>
std::optional<Hit> FirstHit(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace dawdle
