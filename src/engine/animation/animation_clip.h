#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/content/asset.h"

namespace dawdle {

/// The nine numbers of a transform, in the order that tracks count them: position, Euler angles and scale.
namespace Axis {
inline constexpr int kPosition = 0, kRotation = 3, kScale = 6, kCount = 9;
}

/// One of a transform's nine numbers over a clip, as a change from the rest pose; a scale's is the share gained.
struct AxisTrack {
    std::string object;
    int axis = 0;
    std::shared_ptr<const Keyframes> keys;
    int index = 0;   ///< which of the keys' numbers
    float gain = 1;  ///< negative for a mirrored joint
    float phase = 0; ///< the share of the clip that it runs ahead
    float offset = 0;

    float At(float time) const;
};

/// Something other than the transform that a track can set.
struct AnimatedField {
    enum class Kind { Active, Enabled, Numbers, Alpha, Other, Method };
    Kind kind = Kind::Active;
    const TypeInfo* type = nullptr;
    const MemberInfo* member = nullptr;

    /// The numbers of a `Numbers` or `Alpha` field; a list is first grown to `width`.
    std::span<float> NumbersIn(Component* component, int width = 0) const;
    bool operator==(const AnimatedField&) const = default;
};

/// A field over a clip.
struct FieldTrack {
    std::string object;
    AnimatedField field;
    std::shared_ptr<const Keyframes> keys;
};

/// Calls made at a point of a clip, written as a template writes an event's.
struct ClipEvent {
    float time = 0; ///< a share of the length
    Value calls;
};

/// Keyframes for the transforms and fields of a tree of objects; written in a `clips.yaml` or inline in a set.
struct AnimationClip {
    static constexpr std::string_view kExtension = "clip";

    float length = 1; ///< seconds
    bool loop = false;
    bool absolute = false; ///< the transform's keys replace the rest pose instead of adding to it
    std::vector<AxisTrack> axes;
    std::vector<FieldTrack> fields;
    std::vector<ClipEvent> events;
};

void ReadValue(const Value& value, AnimationClip& out, const ReadContext& context);

} // namespace dawdle
