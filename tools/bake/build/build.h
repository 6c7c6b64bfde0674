#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dawdle::bake {

/// Where a bake reads and writes.
struct BakeFolders {
    std::filesystem::path project; ///< holds the bakers' code
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path cache; ///< results by the hash of what went into them; builds may share it
};

/// $DAWDLE_BAKE_CACHE, or a folder in the user's cache.
std::filesystem::path DefaultCacheFolder();
/// Brings the output up to date and loads every template and document once. Gives the faults it found.
std::vector<std::string> BakeAll(const BakeFolders& folders);

} // namespace dawdle::bake
