#pragma once

#include <optional>
#include <vector>

#include "engine/game_kit.h"

/// Where red light, green light puts its racers and obstacles. Each draw gives a place clear of those `taken` and adds
/// it to them, or gives nothing when it finds no room.
namespace dawdle::RedLightField {

/// In the crowd round the player, whose lane stays free.
std::optional<Vec3> DrawRacerPlace(Vec3 player, std::vector<Vec3>& taken);
/// Between the start line and the finish, with a corridor left before the finish.
std::optional<Vec3> DrawObstaclePlace(float startLineZ, float y, std::vector<Vec3>& taken);
/// How many of the three groups of obstacles stand; nothing for a difficulty that the box does not have.
std::optional<int> ObstacleGroupsAt(int difficulty);

} // namespace dawdle::RedLightField
