#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/object.h"

/// What is still going on, by the frames in which it began: for the tools that look for what a game leaves behind.
/// `first` and `last` are `Time::FrameCount` values, both included.
namespace dawdle::Census {

/// Something that goes on, on an object.
struct Going {
    Ref<Object> object; ///< empty when it has outlived its owner
    std::string name;
};

/// Running routines, by their owners' objects and their names.
std::vector<Going> RoutinesStartedIn(int first, int last);
/// The targets of the live tweens, sequences and delays.
std::vector<Lifetime> TweensStartedIn(int first, int last);
/// The sources that are playing a sound begun then, by the name of their clip where they have one.
std::vector<Going> SoundsStartedIn(int first, int last);

} // namespace dawdle::Census
