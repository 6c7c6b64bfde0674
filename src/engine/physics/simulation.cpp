/*
 * Brings a solver level with the scene, steps it and puts the results back on the objects, driven
 * by the frame steps below. Add and Remove keep the books of bodies, colliders and joints, and
 * Step works out what changed by comparing fingerprints and poses. Rigs, pieces and links point at
 * each other's map nodes, which stay put until they are erased, so whatever erases one must first
 * clear the pointers to it.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

/// Those that have been used so far.
std::vector<Simulation*> simulations;

template <class Visit>
void ForEachSimulation(Visit visit) {
    // By index, since a handler may use the other kind for the first time.
    for (std::size_t i = 0; i < simulations.size(); ++i) visit(*simulations[i]);
}

// Physics steps see the objects where they truly are; the rest of the frame, and the picture, see them smoothed.
constexpr int kLast = 1000, kFirst = -1000;
const FrameStep kCatchUp(FramePhase::Scenes, [] { ForEachSimulation([](Simulation& each) { each.Show(1); }); }, kLast);
const FrameStep kStep(FramePhase::Physics, [] { ForEachSimulation([](Simulation& each) { each.Step(); }); });
const FrameStep kSmooth(
    FramePhase::Pointer, [] { ForEachSimulation([](Simulation& each) { each.Show(Time::PhysicsLead()); }); }, kFirst);
const FrameStep kShutdown(FramePhase::Shutdown, [] { ForEachSimulation([](Simulation& each) { each.DropSolver(); }); });

int DepthOf(const Object& object) {
    int depth = 0;
    for (auto above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

/// Whether two matrices differ by more than rounding does, `distance` away from the world's origin.
bool Differ(const Mat4& a, const Mat4& b, float distance) {
    // An axis may be off by a ten-thousandth of its length. The tolerance for the place grows with
    // distance: 999 units out, with no local offset, it is 4e-6 * 1000 = 0.004 units.
    constexpr float kAxisTolerance = 1e-4f, kPlaceTolerance = 4e-6f;
    for (int axis = 0; axis < 3; ++axis) {
        if (glm::distance(a[axis], b[axis]) > kAxisTolerance * glm::length(a[axis])) return true;
    }
    return glm::distance(a[3], b[3]) > kPlaceTolerance * (1 + distance + glm::length(a[3]));
}

} // namespace

// The list keeps a plain pointer that is not taken out again, so a simulation has to last as long
// as the frame steps run.
Simulation::Simulation(Vec3 gravity) : gravity(gravity) {
    simulations.push_back(this);
}

void Simulation::Add(Body& body) {
    // Serials start at 1, which leaves 0 to mean "not added": looking up 0 finds nothing, so a
    // second Remove does nothing.
    body.serial = ++lastSerial;
    PhysicsRig& rig = rigs[body.serial];
    rig.object = body.object.get();
    rig.body = &body;
    bodyRigs[rig.object] = &rig;
    TreeChanged();
}

void Simulation::Remove(Body& body) {
    const auto found = rigs.find(std::exchange(body.serial, 0));
    if (found == rigs.end()) return;
    PhysicsRig& rig = found->second;
    // Links and pieces let go before the rig is erased. A link keeps only its joint and is tied
    // again once both ends are there; a piece without a rig gets a new one in AssignOwners.
    for (auto& [serial, link] : links) {
        if (link.rig == &rig || link.other == &rig) link = {link.joint};
    }
    for (PhysicsPiece* piece : rig.pieces) piece->rig = nullptr;
    bodyRigs.erase(rig.object);
    rigs.erase(found);
    TreeChanged();
}

void Simulation::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    pieces[collider.serial] = {collider.serial, &collider};
    ownersStale = true;
}

void Simulation::Remove(Collider& collider) {
    const auto found = pieces.find(std::exchange(collider.serial, 0));
    if (found == pieces.end()) return;
    Detach(found->second);
    pieces.erase(found);
}

void Simulation::Add(Joint& joint) {
    joint.serial = ++lastSerial;
    links[joint.serial].joint = &joint;
}

void Simulation::Remove(Joint& joint) {
    links.erase(std::exchange(joint.serial, 0));
}

void Simulation::SetGravity(Vec3 newGravity) {
    if (newGravity == gravity || !IsFinite(newGravity)) return;
    gravity = newGravity;
    // Every rig is roused, so that resting bodies feel the new gravity too.
    for (auto& [serial, rig] : rigs) rig.roused = true;
}

void Simulation::DropSolver() {
    if (!solver) return;
    // Joints go before the bodies they tie, and both before the solver that made them. The next
    // Step makes whatever is missing.
    for (auto& [serial, link] : links) link.solverJoint.reset();
    for (auto& [serial, rig] : rigs) rig.solverBody.reset();
    solver.reset();
}

PhysicsRig* Simulation::BodyRigAbove(Object* object) const {
    if (bodyRigs.empty()) return nullptr;
    for (; object; object = object->Parent().get()) {
        if (const auto found = bodyRigs.find(object); found != bodyRigs.end()) return found->second;
    }
    return nullptr;
}

void Simulation::Detach(PhysicsPiece& piece) {
    PhysicsRig* rig = std::exchange(piece.rig, nullptr);
    if (!rig) return;
    std::erase(rig->pieces, &piece);
    rig->reshaped = true;
    // A rig without a body exists for this one piece and shares its serial, so it goes with it.
    // The caller must not use the old rig afterwards.
    if (!rig->body) rigs.erase(piece.serial);
}

void Simulation::AssignOwners() {
    if (!std::exchange(ownersStale, false)) return;
    for (auto& [serial, piece] : pieces) {
        PhysicsRig* owner = BodyRigAbove(piece.collider->object.get());
        // A piece stays where it is if its rig is still that of the nearest body above, or if
        // there is no such body and it already has a rig to itself.
        if (piece.rig && (owner ? piece.rig == owner : !piece.rig->body)) continue;
        Detach(piece);
        if (!owner) {
            owner = &rigs[serial];
            owner->object = piece.collider->object.get();
        }
        // Starting from a fresh piece forgets the old print and matrix, so Follow measures the
        // shape against its new rig.
        piece = {serial, piece.collider, owner};
        owner->pieces.push_back(&piece);
    }
}

void Simulation::Follow(PhysicsPiece& piece) {
    const Collider& collider = *piece.collider;
    const auto print =
        Fingerprint::Of(collider.ShapePrint(), collider.isTrigger, collider.friction, collider.bounciness);
    const std::uint32_t version = collider.object->WorldVersion();
    // The cheap way out, for a collider whose settings and world matrix are both untouched.
    if (print == piece.print && version == piece.worldVersion) return;
    piece.worldVersion = version;

    const RigidPose frame = Frame({piece.rig->object->Position(), piece.rig->object->Rotation()});
    Mat4 local = collider.object->WorldMatrix();
    // The matrix is taken relative to the rig, so moving a whole body does not rebuild its shapes:
    // a collider at x = 12 on an unturned body at x = 10 has 2, and still has 2 once both have
    // moved by 5.
    local[3] -= Vec4(frame.position, 0);
    local = glm::mat4_cast(glm::conjugate(frame.rotation)) * local;
    // `piece.local` is left alone here, so small drifts add up against the last accepted matrix
    // instead of slipping by one at a time.
    if (print == piece.print && !Differ(local, piece.local, Length(frame.position))) return;
    if (!IsFinite(Vec3(local * Vec4(1)))) local = Mat4(0);
    piece.local = local;
    piece.print = print;
    piece.rig->reshaped = true;
}

/// Notes how the two ends stand as the joint is made.
void Simulation::Tie(PhysicsLink& link, const Joint::Ends& ends) {
    // The anchor goes through the world into the other object's space, and the rest turn is our
    // rotation as seen from the other body. Without another body, both are in world terms.
    const Vec3 anchor = link.rig->object->ToWorld(ends.anchor);
    const Object* other = link.other ? link.other->object : nullptr;
    link.foundAnchor = other ? other->ToLocal(anchor) : anchor;
    link.restTurn = Frame(link.rig->pose).rotation;
    if (other) link.restTurn = glm::conjugate(Frame(link.other->pose).rotation) * link.restTurn;
    link.joint->Measure(anchor - (other ? other->ToWorld(ends.otherAnchor) : ends.otherAnchor));
}

void Simulation::Follow(PhysicsLink& link) {
    const Joint::Ends ends = link.joint->Tied();
    const auto own = bodyRigs.find(link.joint->object.get());
    const auto other = rigs.find(ends.other ? ends.other->serial : 0);
    // A reference that was never set ties the joint to the world. One whose body has gone does
    // not: it finds no rig, and the link is emptied below, as it is when both ends are the same
    // body.
    const bool toWorld = ends.other.lifetime() == Lifetime();
    if (own == bodyRigs.end() || (!toWorld && (other == rigs.end() || own->second == &other->second))) {
        link = {link.joint};
        return;
    }
    link.rig = own->second;
    link.other = toWorld ? nullptr : &other->second;
    const auto tie = Fingerprint::Of(ends.other.lifetime().Key(), ends.anchor, ends.autoAnchor);
    // Only a new partner or anchor measures the rest state again. A change of tuning alone remakes
    // the solver's joint around the rest state noted earlier.
    if (std::exchange(link.tie, tie) != tie) Tie(link, ends);

    const Vec3 otherAnchor = ends.autoAnchor ? link.foundAnchor : ends.otherAnchor;
    const auto tuning = Fingerprint::Of(tie, link.joint->SettingsPrint(), link.joint->collideConnected, otherAnchor,
                                        link.rig->shapeEpoch, link.other ? link.other->shapeEpoch : 0);
    if (std::exchange(link.tuning, tuning) != tuning) link.solverJoint.reset();
    // Two ends that are both not dynamic get no solver joint, since neither could be pulled.
    if (!link.solverJoint && (link.rig->IsDynamic() || (link.other && link.other->IsDynamic()))) {
        const auto inFrame = [this](const PhysicsRig& rig, Vec3 point) {
            return Frame(rig.pose).ToLocal(rig.object->ToWorld(point));
        };
        link.anchor = inFrame(*link.rig, ends.anchor);
        link.otherAnchor = link.other ? inFrame(*link.other, otherAnchor) : otherAnchor;
        link.solverJoint = solver->MakeJoint(link);
    }
    if (link.solverJoint) link.solverJoint->BeforeStep();
}

void Simulation::Step() {
    AssignOwners();
    const bool listened = FindListeners();
    // Reporting nothing still matters here, since it ends the contacts that were open.
    if (bodyRigs.empty() && !listened) {
        DropSolver();
        return Report({});
    }
    if (!solver) solver = MakeSolver();
    solver->gravity = gravity;

    Show(1);
    // The order counts: pieces may mark their rig as reshaped, rigs turn that into a new shape
    // epoch, and links compare the epochs and need the solver bodies to exist.
    for (auto& [serial, piece] : pieces) Follow(piece);
    for (auto& [serial, rig] : rigs) {
        rig.BeginStep(gravity);
        if (!rig.solverBody) {
            rig.solverBody = solver->MakeBody(rig);
            rig.reshaped = rig.teleported = rig.roused = true;
        }
        if (rig.reshaped) ++rig.shapeEpoch;
        rig.solverBody->Load();
    }
    for (auto& [serial, link] : links) Follow(link);

    std::vector<PhysicsTouch> touches = solver->Step();
    for (auto& [serial, rig] : rigs) rig.EndStep();
    ShowInOrder(1);

    if (listened) ProbeOthers(touches);
    Report(listened ? Meet(touches) : Meetings());
}

void Simulation::Show(float share) {
    if (std::exchange(orderStale, false)) {
        std::vector<std::pair<int, Body*>> depths;
        for (const auto& [serial, rig] : rigs) {
            if (rig.body) depths.emplace_back(DepthOf(*rig.object), rig.body);
        }
        // Equal depths are ordered by serial, to be the same in every run. A root body with serial
        // 7 still comes before a child body with serial 3.
        std::ranges::sort(depths, {}, [](const auto& each) { return std::pair(each.first, each.second->serial); });
        parentsFirst.clear();
        for (const auto& [depth, body] : depths) parentsFirst.push_back(body);
    }
    // All bodies look for moves before any object is placed, because placing a parent also shifts
    // the objects below it.
    for (Body* body : parentsFirst) body->NoticeMoves();
    ShowInOrder(share);
}

void Simulation::ShowInOrder(float share) {
    for (Body* body : parentsFirst) body->Show(share);
}

} // namespace dawdle
