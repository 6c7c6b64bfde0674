/*
 * Finds places by trial: it draws one at random, tests it against a strip to be kept free and
 * against the places in `taken`, and draws again until one passes or the tries run out. Spacing
 * therefore holds only towards places in the list that the caller hands on from draw to draw.
 */
#include "squid/red_light/field_layout.h"

#include "shell/box.h"
#include "shell/party_games.h"
#include "squid/common/common_zr.h"

namespace dawdle {
namespace {

constexpr int kTries = 1000;

constexpr int kCrowdHalfWidth = 160, kCrowdHalfDepth = 40;
constexpr float kRacerGap = 12, kLaneHalfWidth = 15;

constexpr float kObstacleHalfWidth = 185, kClearAfterStart = 100, kObstacleGap = 60;
constexpr float kCorridorStart = -130, kCorridorEnd = 60, kCorridorHalfWidth = 25;

float DistanceToNearest(Vec3 place, const std::vector<Vec3>& others) {
    // With nothing taken yet this stays at the largest float, so a first place passes any gap.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& other : others) nearest = std::min(nearest, Distance(place, other));
    return nearest;
}

float DrawWholeNear(float centre, int reach) {
    // The cast cuts towards zero: a centre of -3.7 with a reach of 160 draws between -163 and 157.
    const int whole = static_cast<int>(centre);
    return static_cast<float>(CommonZR::onGetRandomNumber(whole - reach, whole + reach));
}

} // namespace

std::optional<Vec3> RedLightField::DrawRacerPlace(Vec3 player, std::vector<Vec3>& taken) {
    for (int tries = 0; tries < kTries; ++tries) {
        const Vec3 place{DrawWholeNear(player.x, kCrowdHalfWidth), player.y, DrawWholeNear(player.z, kCrowdHalfDepth)};
        // The lane is measured from x = 0, not from player.x.
        const bool inLane = place.z <= 0 && std::abs(place.x) <= kLaneHalfWidth;
        if (!inLane && DistanceToNearest(place, taken) >= kRacerGap) return taken.emplace_back(place);
    }
    return {};
}

std::optional<Vec3> RedLightField::DrawObstaclePlace(float startLineZ, float y, std::vector<Vec3>& taken) {
    for (int tries = 0; tries < kTries; ++tries) {
        const Vec3 place{MyTool::GetRandomFloatNum(-kObstacleHalfWidth, kObstacleHalfWidth), y,
                         MyTool::GetRandomFloatNum(startLineZ + kClearAfterStart, 0)};
        const bool inCorridor =
            place.z >= kCorridorStart && place.z <= kCorridorEnd && std::abs(place.x) <= kCorridorHalfWidth;
        if (!inCorridor && DistanceToNearest(place, taken) > kObstacleGap) return taken.emplace_back(place);
    }
    return {};
}

std::optional<int> RedLightField::ObstacleGroupsAt(int difficulty) {
    constexpr int kGroups[kPartyLevels] = {0, 1, 2, 2, 3, 3};
    // Tested before the table is read, since the difficulty is its index.
    if (difficulty < 0 || difficulty >= kPartyLevels) return {};
    return kGroups[difficulty];
}

} // namespace dawdle
