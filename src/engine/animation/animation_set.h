#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"

namespace dawdle {

/// The named states that an `Animator` can be in; written in an `animations.yaml` or inline in a template.
struct AnimationSet {
    static constexpr std::string_view kExtension = "animation";

    std::map<std::string, Asset<AnimationClip>> states; ///< each a clip's name, or the clip written out
    std::string start;                                  ///< the state entered on activation; may be left out
    float fade = 0;                                     ///< seconds over which one state blends into the next
    std::map<std::string, std::string> next;            ///< the state that follows when a state ends
    std::map<std::string, std::string> flags;           ///< the state played while a flag is raised

    FIELDS(states, start, fade, next, flags);
    /// Throws when a state is named that the set lacks.
    void OnRead(const Value& written) const;
};

} // namespace dawdle
