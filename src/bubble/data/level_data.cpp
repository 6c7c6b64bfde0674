#include "bubble/data/level_data.h"

#include <algorithm>

namespace dawdle::Data {

int Package::StarCount() const {
    int stars = 0;
    for (const auto& level : levels) stars += level->record().starCount;
    return stars;
}

int Package::PerfectStarCount() const {
    return static_cast<int>(
        std::ranges::count_if(levels, [](const auto& level) { return level->record().starCount == 3; }));
}

int Root::StarCount() const {
    int stars = 0;
    for (const auto& package : packages) {
        if (package->record().locked) break;
        stars += package->StarCount();
    }
    return stars;
}

int Root::PerfectStarCount() const {
    int levels = 0;
    for (const auto& package : packages) levels += package->PerfectStarCount();
    return levels;
}

} // namespace dawdle::Data
