#pragma once

#include <string_view>

#include "engine/core/asset.h"

namespace dawdle {

/// Keyframes for the transforms and fields of a tree of objects; written in a `clips.yaml` or inline in a set.
struct AnimationClip {
    static constexpr std::string_view kExtension = "clip";

    float length = 0; ///< seconds
    bool loop = false;

    FIELDS(length, loop)
};

} // namespace dawdle
