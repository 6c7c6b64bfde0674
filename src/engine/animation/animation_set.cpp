/*
 * Checks a set as it is read, so that the start state, both ends of each `next` pair and each
 * flag's state exist before an animator enters them.
 */
#include "engine/animation/animation_set.h"

namespace dawdle {

void AnimationSet::OnRead(const Value& written) const {
    const auto require = [&](const std::string& state) {
        if (!states.contains(state)) throw ContentError(written, fmt::format("there is no state '{}'", state));
    };
    if (!start.empty()) require(start);
    for (const auto& [from, to] : next) {
        require(from);
        require(to);
    }
    for (const auto& [flag, state] : flags) require(state);
}

REGISTER_ASSET(AnimationSet);

} // namespace dawdle
