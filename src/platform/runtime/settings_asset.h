#pragma once

#include <string_view>

#include "engine/content/resources.h"

namespace dawdle {

/// A copy of the settings document with that resource name; an empty one when there is none.
template <class T>
T LoadSettingsAsset(std::string_view name) {
    const T* found = Resources::Load<T>(name).get();
    return found ? *found : T{};
}

} // namespace dawdle
