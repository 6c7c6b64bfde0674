#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace dawdle {

/// The objects and fields that one animator's clips have reached, with the rest pose that it found them in.
class Rig {
public:
    explicit Rig(Ref<Object> root) : root(root) {}

    /// Takes the present pose as the one that the next blend starts from.
    void BeginBlend();
    /// Poses the objects as `clip` has them at `time` (0 to 1), `weight` of the way from where the blend began.
    /// What earlier clips moved and this one leaves out goes back to rest; so does everything with no clip.
    void Pose(const std::shared_ptr<AnimationClip>& clip, float time, float weight);

private:
    using Axes = std::array<float, Axis::kCount>;

    struct Joint {
        Ref<Object> object;
        Vec3 restPosition, restScale;
        Quat restRotation;
        Axes now{}, blendFrom{}, goal{};        ///< changes from the rest pose
        std::bitset<Axis::kCount> driven, away; ///< by the clip in play; and not yet back at rest

        float Relative(int axis, float absolute) const;
        void Apply(float weight, bool absolute);
    };

    struct Slot {
        Ref<Object> object;
        Ref<Component> component;
        AnimatedField field;
        bool restFlag = false;
        std::vector<float> restNumbers, blendFrom;
        std::unique_ptr<Component> restHolder; ///< a spare component that keeps any other kind of value
        const Keyframes* keys = nullptr;       ///< of the clip in play
        const Value* shown = nullptr;
        bool away = false;

        void Apply(float time, float weight);
        void ApplyNumbers(float time, float weight);
        void ApplyHeld(const Value* key);
    };

    /// For each of a clip's tracks, what it drives here; null where that is missing.
    struct Links {
        std::vector<Joint*> joints;
        std::vector<Slot*> slots;
    };

    const Links& LinksOf(const std::shared_ptr<AnimationClip>& clip);
    Ref<Object> Find(const std::string& name) const;
    Joint* JointFor(const AxisTrack& track);
    Slot* SlotFor(const FieldTrack& track);

    Ref<Object> root;
    // Setting a field can run game code that starts another clip, so these must not move as they grow.
    std::deque<Joint> joints;
    std::deque<Slot> slots;
    std::map<std::shared_ptr<AnimationClip>, Links> links;
};

} // namespace dawdle
