/*
 * Simulates each bone's tip as a damped spring in world space and turns the bone to point at it.
 * `OnStart` records the rest rotations, and `OnLateFrame` steps the tips and writes local
 * rotations from them. `swings` runs parallel to `bones`, so a changed count records the rests
 * anew.
 */
#include "engine/animation/spring_bones.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace dawdle {

namespace {
/// Longer steps would let a stiff spring overshoot and grow.
constexpr float kLongestStep = 1.f / 30;
} // namespace

void SpringBones::OnStart() {
    swings.clear();
    // A missing bone still gets an entry, which keeps the indices aligned.
    for (const Ref<Object>& bone : bones) swings.push_back({.rest = bone ? bone->LocalRotation() : Quat{}});
}

float SpringBones::Lean(int bone) const {
    if (bone < 0 || bone >= std::ssize(swings) || length <= 0) return 0;
    const float tip = Length(swings[bone].offset) / length;
    return glm::degrees(std::atan(tip));
}

void SpringBones::OnLateFrame() {
    if (swings.size() != bones.size()) OnStart();
    const float dt = std::min(Time::Delta(), kLongestStep);
    if (dt <= 0) return;
    // Kept below 90 degrees, where the tangent has no bound.
    const float reach = length * std::tan(glm::radians(std::clamp(maxLean, 0.f, 89.f)));
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Ref<Object>& bone = bones[i];
        if (!bone) continue;
        Swing& swing = swings[i];
        const Ref<Object> parent = bone->Parent();
        // A parent listed earlier has already been turned this frame, so its child builds on the
        // new lean.
        const Quat above = parent ? parent->Rotation() : Quat{};
        const Quat restWorld = above * swing.rest;
        const Vec3 along = restWorld * kUp;
        // Only the push across the bone leans it.
        Vec3 push = force * strength;
        push -= along * Dot(push, along);
        // Speed is stepped before offset, which keeps the spring steadier than the reverse. A
        // steady push of 10 across the bone at stiffness 40 settles at 0.25, about 14 degrees for
        // length 1.
        swing.speed += (push - stiffness * swing.offset - damping * swing.speed) * dt;
        swing.offset += swing.speed * dt;
        // The bone's direction may have turned with its parent since the last frame, so old offset
        // and speed can point partly along it.
        swing.offset -= along * Dot(swing.offset, along);
        swing.speed -= along * Dot(swing.speed, along);
        if (const float lean = Length(swing.offset); lean > reach) {
            swing.offset *= reach / lean;
            // Takes out the speed along the lean, so that the tip does not keep pressing against
            // the limit.
            swing.speed -= swing.offset * (Dot(swing.speed, swing.offset) / (reach * reach));
        }
        // The tilt is a world rotation, so it goes on before the parent's rotation is taken out.
        const Quat tilt = FromToRotation(along * length, along * length + swing.offset);
        bone->SetLocalRotation(glm::inverse(above) * tilt * restWorld);
    }
}

REGISTER_COMPONENT(SpringBones, bones, force, strength, stiffness, damping, length, maxLean, Lean);

} // namespace dawdle
