/*
 * Turns touching colliders into enter, stay and exit events. FindListeners marks the pieces
 * somebody listens to, ProbeOthers adds touches the solver does not find, and Meet boils all
 * touches down to one meeting a pair. Report compares these with `meetings`, the pairs still open
 * from earlier steps, and Announce tells both sides. Handlers run in the middle of this, so
 * `meetings` is brought up to date before each call to them.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/simulation.h"

namespace dawdle {
namespace {

/// A dynamic body's spin is left out, so that a rolling ball still has a speed.
Vec3 VelocityAt(const PhysicsRig& rig, Vec3 point) {
    if (rig.IsDynamic()) return rig.apparent.linear;
    // A spin of 2 radians a second about z moves a point 3 units along x at 6 units a second along
    // y.
    return rig.apparent.linear + Cross(rig.apparent.angular, point - rig.pose.position);
}

/// Whether a pair has events that the solver does not find.
bool NeedsProbe(const PhysicsPiece& a, const PhysicsPiece& b) {
    // Colliders of one rig or one object never meet. Two sides that have both stayed put are
    // skipped as well, and a solid pair with a dynamic side is left to the solver.
    if (!(a.listened || b.listened) || a.rig == b.rig || a.rig->object == b.rig->object) return false;
    if (!a.rig->mobile && !b.rig->mobile) return false;
    return a.collider->isTrigger || b.collider->isTrigger || !(a.rig->IsDynamic() || b.rig->IsDynamic());
}

} // namespace

bool Simulation::FindListeners() {
    const auto hasListener = [this](const Object& object) {
        return std::ranges::any_of(object.ComponentsView(), [this](const auto& each) { return IsListener(*each); });
    };
    bool any = false;
    for (auto& [serial, piece] : pieces) {
        const Object& own = *piece.collider->object;
        const Object& rigs = *piece.rig->object;
        // The count and the last component's id stand for the whole list, so the costly search for
        // listeners runs only when they change. The lists cannot be empty, as each object holds at
        // least the collider or the body.
        const auto components =
            Fingerprint::Of(own.ComponentsView().size(), own.ComponentsView().back()->InstanceId(),
                            rigs.ComponentsView().size(), rigs.ComponentsView().back()->InstanceId());
        if (std::exchange(piece.components, components) != components)
            piece.listened = hasListener(own) || hasListener(rigs);
        // No early exit, since every piece's flag has to be fresh for the steps that follow.
        any |= piece.listened;
    }
    return any;
}

void Simulation::ProbeOthers(std::vector<PhysicsTouch>& touches) {
    struct Entry {
        Vec3 low, high;
        const PhysicsPiece* piece;
    };
    std::vector<Entry> entries;
    for (const auto& [serial, piece] : pieces) {
        const auto& extent = piece.collider->Refresh();
        // A box with a NaN would break the sort below, so it is left out.
        if (IsFinite(extent.low + extent.high))
            entries.push_back({Frame({extent.low}).position, Frame({extent.high}).position, &piece});
    }
    // Each probed pair has a side that is a trigger or not dynamic, so loose pieces need not look at each other.
    const auto loose = std::ranges::partition(entries, [](const Entry& entry) {
                           return entry.piece->collider->isTrigger || !entry.piece->rig->IsDynamic();
                       }).begin();
    const auto lowX = [](const Entry& entry) { return entry.low.x; };
    std::ranges::sort(entries.begin(), loose, {}, lowX);

    const auto probe = [&](const Entry& a, const Entry& b) {
        if (glm::any(glm::lessThan(a.high, b.low)) || glm::any(glm::lessThan(b.high, a.low))) return;
        if (!NeedsProbe(*a.piece, *b.piece)) return;
        if (const auto touch = solver->Probe(*a.piece, *b.piece)) touches.push_back(*touch);
    };
    // A pair needs a side that listens. A piece that does not listen looks only at those that do, which are often a
    // few among many, as a finger's trigger over a fabric of pieces is: the pairs and their order stay the same.
    const auto fixedCount = static_cast<std::size_t>(loose - entries.begin());
    std::vector<std::size_t> listening, looseListening;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].piece->listened) (i < fixedCount ? listening : looseListening).push_back(i);
    }
    for (std::size_t i = 0; i < fixedCount; ++i) {
        const Entry& a = entries[i];
        const bool listened = a.piece->listened;
        if (listened) {
            // Sorted by low x, the search can stop at the first box that starts beyond this one.
            // If this one spans 0 to 2 and the next start at 1, 2 and 3, the third ends it.
            for (std::size_t j = i + 1; j < fixedCount && entries[j].low.x <= a.high.x; ++j) probe(a, entries[j]);
        } else {
            // `listening` holds rising indexes, so the search starts just past `i`. Pairs with an
            // earlier listener were already probed from that listener's side.
            for (auto j = std::ranges::upper_bound(listening, i); j != listening.end() && entries[*j].low.x <= a.high.x;
                 ++j) {
                probe(a, entries[*j]);
            }
        }
        // Only a trigger has business with loose pieces; a solid one meeting a dynamic body is the
        // solver's affair.
        if (!a.piece->collider->isTrigger) continue;
        if (listened) {
            for (auto b = loose; b != entries.end(); ++b) probe(a, *b);
        } else {
            for (const std::size_t j : looseListening) probe(a, entries[j]);
        }
    }
}

Simulation::Meetings Simulation::Meet(const std::vector<PhysicsTouch>& touches) const {
    const auto partyOf = [](const PhysicsPiece& piece) {
        return Party{piece.collider, piece.collider->object == piece.rig->object ? nullptr : piece.rig->object};
    };
    Meetings present;
    for (const PhysicsTouch& touch : touches) {
        // The lower serial is always `own`, so a pair has one key whichever way it was found. A
        // touch of 9 with 4 gets the key (4, 9), and its normal is turned round.
        const PairKey key = std::minmax(touch.first, touch.second);
        const PhysicsPiece& own = pieces.at(key.first);
        const PhysicsPiece& other = pieces.at(key.second);
        // A loose touch keeps a known meeting going but cannot begin one.
        if (!(own.listened || other.listened) || (touch.loose && !meetings.contains(key))) continue;
        // The first touch found for a pair wins; later ones are dropped.
        present.try_emplace(key, Meeting{partyOf(own), partyOf(other), touch.point,
                                         key.first == touch.first ? touch.normal : -touch.normal,
                                         VelocityAt(*other.rig, touch.point) - VelocityAt(*own.rig, touch.point),
                                         own.collider->isTrigger || other.collider->isTrigger});
    }
    return present;
}

// Handlers may do anything, so nothing is held across a call to one but copies.
void Simulation::Report(const Meetings& present) {
    std::vector<PairKey> ended;
    for (const auto& [key, meeting] : meetings) {
        // A pair that changed between trigger and solid ends here and enters anew below, so each
        // kind gets a matching enter and exit.
        const auto now = present.find(key);
        if (now == present.end() || now->second.trigger != meeting.trigger) ended.push_back(key);
    }
    for (const PairKey& key : ended) {
        // A handler of an earlier exit may have ended this one already, in which case there is no
        // node and nothing to tell.
        if (const auto node = meetings.extract(key)) Announce(Stage::Exit, node.mapped());
    }
    for (const auto& [key, meeting] : present) {
        // Handlers that ran before this pair may have removed either collider.
        if (!pieces.contains(key.first) || !pieces.contains(key.second)) continue;
        Announce(meetings.insert_or_assign(key, meeting).second ? Stage::Enter : Stage::Stay, meeting);
    }
}

void Simulation::EndContactsOf(const Collider& collider) {
    std::vector<Meeting> ended;
    // Taken out before any handler runs, so a handler that ends contacts itself cannot cause a
    // second exit.
    std::erase_if(meetings, [&](const auto& entry) {
        const Meeting& meeting = entry.second;
        if (meeting.own.collider != &collider && meeting.other.collider != &collider) return false;
        ended.push_back(meeting);
        return true;
    });
    for (const Meeting& meeting : ended) Announce(Stage::Exit, meeting);
}

void Simulation::Announce(Stage stage, Meeting meeting) const {
    for (int side = 0; side < 2 && meeting.own.collider; ++side) {
        // Listeners are gathered first, because a handler may add or remove components while the
        // list is being walked.
        std::vector<Ref<Component>> listeners;
        for (const Ref<Object>& object : {meeting.own.collider->object, meeting.own.bodyObject}) {
            if (!object) continue;
            for (const auto& component : object->ComponentsView()) {
                if (IsListener(*component)) listeners.emplace_back(component.get());
            }
        }
        for (const auto& listener : listeners) {
            if (!meeting.own.collider || !meeting.other.collider) return;
            if (listener && listener->ActiveAndEnabled()) Guarded(nullptr, [&] { Tell(*listener, stage, meeting); });
        }
        // The second round tells the same meeting from the other side: a normal of (0, 1, 0)
        // becomes (0, -1, 0).
        std::swap(meeting.own, meeting.other);
        meeting.normal = -meeting.normal;
        meeting.relativeVelocity = -meeting.relativeVelocity;
    }
}

} // namespace dawdle
