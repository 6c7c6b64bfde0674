#pragma once

#include "bubble/screens/screen_params.h"

/// Finds levels in the loaded tree. A `number` is the one that players see, from 1. What does not exist is null.
namespace dawdle::LevelInfo {

// Within the package.
LevelPtr NextLevel(const Data::Package& package, const Data::Level& level);
LevelPtr PrevLevel(const Data::Package& package, const Data::Level& level);

int Count();
LevelPtr ByNumber(int number);
PackagePtr PackageOf(int number);
bool IsCleared(int number);
/// The levels cleared, up to the first locked package.
int GetClearLevelCount();
/// Opens a locked package and its first level, and saves both.
void UnlockPackage(Data::Package& package);

} // namespace dawdle::LevelInfo
