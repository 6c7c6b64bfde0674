/*
 * Applies clips to real objects and fields, and brings back to rest what a clip no longer drives.
 * `Pose` clears the goals, fills them from the clip's tracks and then lets each joint and slot
 * write its own blend. Tracks are matched to joints and slots once per clip, and clips that reach
 * the same target share one, so its rest value is taken before this rig first changes it.
 * `BeginBlend` has to run before the first `Pose` of a new blend, since weights below 1 mix from
 * what it recorded.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <utility>

namespace dawdle {
namespace {

using Kind = AnimatedField::Kind;

bool IsRotation(int axis) {
    return axis >= Axis::kRotation && axis < Axis::kScale;
}

} // namespace

// Turns an absolute track value into the change from rest that `goal` holds. Scale values count
// from 1: at a rest scale of 2, a value of 0.5 becomes -0.5, and `Apply` then sets 2 - 0.5 = 1.5.
float Rig::Joint::Relative(int axis, float absolute) const {
    if (axis < Axis::kRotation) return absolute - restPosition[axis];
    if (axis < Axis::kScale) return absolute;
    const float rest = restScale[axis - Axis::kScale];
    return absolute + 1 - rest;
}

void Rig::Joint::Apply(float weight, bool absolute) {
    // An axis that the clip has dropped stays in `away` with a goal of 0, so it blends back to
    // rest. Axes outside `away` keep whatever value the object has.
    away |= driven;
    if (away.none() || !object) return;
    Vec3 position = object->LocalPosition(), scale = object->LocalScale();
    bool turns = false, turnDriven = false;
    for (int axis = 0; axis < Axis::kCount; ++axis) {
        if (!away[axis]) continue;
        const float gap = IsRotation(axis) ? DeltaAngle(goal[axis], blendFrom[axis]) : blendFrom[axis] - goal[axis];
        // With a goal of 4, a start of 0 and a weight of 0.25 the gap is -4, which gives 4 - 4 *
        // 0.75 = 1.
        now[axis] = goal[axis] + gap * (1 - weight);
        if (axis < Axis::kRotation) {
            position[axis] = restPosition[axis] + now[axis];
        } else if (axis >= Axis::kScale) {
            const float rest = restScale[axis - Axis::kScale];
            scale[axis - Axis::kScale] = absolute && driven[axis] ? rest + now[axis] : rest * (1 + now[axis]);
        } else {
            turns = true;
            turnDriven |= driven[axis];
        }
    }
    if (position != object->LocalPosition()) object->SetLocalPosition(position);
    if (scale != object->LocalScale()) object->SetLocalScale(scale);
    // The rotation is built from all three angles even when one axis is away, because they make a
    // single quaternion.
    if (turns) {
        const Quat turn = FromEuler(now[Axis::kRotation], now[Axis::kRotation + 1], now[Axis::kRotation + 2]);
        object->SetLocalRotation(absolute && turnDriven ? turn : restRotation * turn);
    }
    // At full weight the dropped axes have just been written at rest, so they can be let go.
    if (weight >= 1) away = driven;
}

void Rig::Slot::Apply(float time, float weight) {
    if ((!keys && !away) || !object || (field.type && !component)) return;
    // Stays set until a pose at full weight without keys, which is the one that writes the rest
    // value for good.
    away = keys || weight < 1;
    if (field.kind == Kind::Numbers || field.kind == Kind::Alpha) {
        ApplyNumbers(time, weight);
    } else if (field.kind == Kind::Method) {
        // A method has no rest value, so without keys it is simply not called.
        if (keys) field.member->Set(component.get(), keys->NumberAt(time, 0));
    } else {
        ApplyHeld(keys ? &keys->WrittenAt(time) : nullptr);
    }
}

void Rig::Slot::ApplyNumbers(float time, float weight) {
    const int width = keys ? keys->Width() : 0;
    const std::span<float> numbers = field.NumbersIn(component.get(), width);
    // The field may have changed its size since the rest was taken; entries beyond the old size
    // start from 0.
    restNumbers.resize(numbers.size());
    blendFrom.resize(numbers.size());
    for (int i = 0; i < std::ssize(numbers); ++i) {
        numbers[i] = std::lerp(blendFrom[i], i < width ? keys->NumberAt(time, i) : restNumbers[i], weight);
    }
    component->OnFieldsChanged();
}

void Rig::Slot::ApplyHeld(const Value* key) {
    // Held values are written only when the key changes, and at once, whatever the weight.
    // Comparing addresses works because `links` keeps the clips, and so their keys, alive. A null
    // key means back to rest.
    if (std::exchange(shown, key) == key) return;
    if (field.kind == Kind::Active) {
        object->SetActive(key ? key->AsBool() : restFlag);
    } else if (field.kind == Kind::Enabled) {
        component->SetEnabled(key ? key->AsBool() : restFlag);
    } else if (key) {
        field.member->Set(component.get(), *key);
    } else {
        field.member->field->copy(field.member->address(restHolder.get()), field.member->address(component.get()), {});
        component->OnFieldsChanged();
    }
}

void Rig::BeginBlend() {
    // `now` may be halfway through a blend, so interrupting one carries on from there without a
    // jump. Slots keep no such value and read the live field instead.
    for (Joint& joint : joints) joint.blendFrom = joint.now;
    for (Slot& slot : slots) {
        if (!slot.component || (slot.field.kind != Kind::Numbers && slot.field.kind != Kind::Alpha)) continue;
        const auto numbers = slot.field.NumbersIn(slot.component.get());
        slot.blendFrom.assign(numbers.begin(), numbers.end());
    }
}

void Rig::Pose(const std::shared_ptr<AnimationClip>& clip, float time, float weight) {
    // Whatever the clip does not fill in below keeps a goal of 0 or no keys, which sends it to
    // rest; with no clip that is everything.
    for (Joint& joint : joints) {
        joint.goal = {};
        joint.driven.reset();
    }
    for (Slot& slot : slots) slot.keys = nullptr;

    if (clip) {
        const Links& linked = LinksOf(clip);
        for (std::size_t i = 0; i < clip->axes.size(); ++i) {
            Joint* joint = linked.joints[i];
            if (!joint) continue;
            const AxisTrack& track = clip->axes[i];
            joint->goal[track.axis] = clip->absolute ? joint->Relative(track.axis, track.At(time)) : track.At(time);
            joint->driven.set(track.axis);
        }
        for (std::size_t i = 0; i < clip->fields.size(); ++i) {
            if (Slot* slot = linked.slots[i]) slot->keys = clip->fields[i].keys.get();
        }
    }
    for (Joint& joint : joints) joint.Apply(weight, clip && clip->absolute);
    // Goes by index because a setter may start another clip and add slots, which would invalidate
    // the deque's iterators.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Apply(time, weight);
}

// Entries line up with the clip's tracks by index, so a missing target is stored as null. The
// result is kept, so a missing target is warned about once and not looked for again.
const Rig::Links& Rig::LinksOf(const std::shared_ptr<AnimationClip>& clip) {
    const auto [entry, isNew] = links.try_emplace(clip);
    if (isNew) {
        for (const AxisTrack& track : clip->axes) entry->second.joints.push_back(JointFor(track));
        for (const FieldTrack& track : clip->fields) entry->second.slots.push_back(SlotFor(track));
    }
    return entry->second;
}

// "Arm?" looks for "Arm" and stays quiet when it is not there.
Ref<Object> Rig::Find(const std::string& name) const {
    if (name == ".") return root;
    const bool optional = name.ends_with('?');
    const std::string path = optional ? name.substr(0, name.size() - 1) : name;
    Ref<Object> found = root->Find(path);
    if (!found) found = root->FindDeep(path);
    if (!found && !optional) Log::Warning("{} has no '{}' to animate", root->Path(), path);
    return found;
}

Rig::Joint* Rig::JointFor(const AxisTrack& track) {
    const Ref<Object> object = Find(track.object);
    if (!object) return nullptr;
    // A second joint for the same object would take an already animated pose for its rest.
    const auto known = std::ranges::find_if(joints, [&](const Joint& joint) { return joint.object == object; });
    if (known != joints.end()) return &*known;
    joints.push_back({object, object->LocalPosition(), object->LocalScale(), object->LocalRotation()});
    return &joints.back();
}

Rig::Slot* Rig::SlotFor(const FieldTrack& track) {
    const Ref<Object> object = Find(track.object);
    if (!object) return nullptr;
    const AnimatedField& field = track.field;
    const auto known =
        std::ranges::find_if(slots, [&](const Slot& slot) { return slot.object == object && slot.field == field; });
    if (known != slots.end()) return &*known;

    const Ref<Component> component = field.type ? object->Get(field.type->DottedName()) : nullptr;
    if (field.type && !component) {
        Log::Warning("{} has no {} to animate", object->Path(), field.type->DottedName());
        return nullptr;
    }
    Slot& slot = slots.emplace_back(Slot{object, component, field});
    slot.restFlag = component ? component->Enabled() : object->ActiveSelf();
    if (field.kind == Kind::Numbers || field.kind == Kind::Alpha) {
        const auto numbers = field.NumbersIn(component.get());
        // A slot can be made after `BeginBlend` has run, so its blend starts from the value found
        // here.
        slot.blendFrom = slot.restNumbers = {numbers.begin(), numbers.end()};
    } else if (field.kind == Kind::Other) {
        // The value's type is not known here, so a spare component of the same type holds the copy
        // that `ApplyHeld` puts back.
        slot.restHolder = field.type->create();
        field.member->field->copy(field.member->address(component.get()), field.member->address(slot.restHolder.get()),
                                  {});
    }
    return &slot;
}

} // namespace dawdle
