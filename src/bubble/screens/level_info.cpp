/*
 * Treats the levels of the loaded packages as one run numbered from 1, and answers lookups and
 * counts by walking the packages in order. Nothing is cached, so each answer reflects the records
 * as they are now. Without level data the walk is over an empty list, which gives null or 0.
 */
#include "bubble/screens/level_info.h"

#include <span>

#include "bubble/data/data_container.h"

namespace dawdle::LevelInfo {
namespace {

LevelPtr LevelAt(const Data::Package& package, int num) {
    return num >= 0 && num < std::ssize(package.levels) ? package.levels[num] : nullptr;
}

/// None when the level data is missing.
std::span<const PackagePtr> Packages() {
    const auto& root = Root::Data();
    return root ? std::span<const PackagePtr>(root->packages) : std::span<const PackagePtr>();
}

// With packages of 20 and 30 levels, number 25 starts as index 24, misses the first package,
// becomes 4 and finds the second's fifth level. Number 0 starts at -1 and matches nowhere.
std::pair<PackagePtr, LevelPtr> Locate(int number) {
    int num = number - 1;
    for (const PackagePtr& package : Packages()) {
        if (const LevelPtr level = LevelAt(*package, num)) return {package, level};
        num -= std::ssize(package->levels);
    }
    return {};
}

} // namespace

LevelPtr NextLevel(const Data::Package& package, const Data::Level& level) {
    return LevelAt(package, level.num + 1);
}

LevelPtr PrevLevel(const Data::Package& package, const Data::Level& level) {
    return LevelAt(package, level.num - 1);
}

int Count() {
    int count = 0;
    for (const PackagePtr& package : Packages()) count += std::ssize(package->levels);
    return count;
}

LevelPtr ByNumber(int number) {
    return Locate(number).second;
}

PackagePtr PackageOf(int number) {
    return Locate(number).first;
}

bool IsCleared(int number) {
    const LevelPtr level = ByNumber(number);
    return level && level->record().isClear;
}

int GetClearLevelCount() {
    int count = 0;
    for (const PackagePtr& package : Packages()) {
        if (package->record().locked) break;
        // A package marked clear counts in full, whatever its levels' own records say.
        count += std::ranges::count_if(package->levels, [&](const LevelPtr& level) {
            return package->record().isClear || level->record().isClear;
        });
    }
    return count;
}

void UnlockPackage(Data::Package& package) {
    // A package that is already open returns here, so nothing is written again.
    if (!std::exchange(package.record().locked, false)) return;
    package.SaveContext();
    package.levels.at(0)->record().locked = false;
    package.levels.at(0)->SaveContext();
}

} // namespace dawdle::LevelInfo
