#pragma once

#include "engine/content/asset.h"

namespace dawdle {

/// Keeps one slot for each named asset, and lets go of the data that nothing uses.
class AssetCache {
public:
    static std::shared_ptr<AssetSlot> Slot(std::string_view path, std::string_view extension);
    /// Lets missing assets be tried again, now that there is a new place to find them.
    static void ForgetFailures();
    static void BeginRelease();
    static void StepRelease();
    static int LoadedCount();
};

} // namespace dawdle
