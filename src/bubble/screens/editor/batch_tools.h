#pragma once

#include <string>
#include <vector>

#include "bubble/data/level_data.h"

// The level editor's tools for whole data sets: splitting episodes into level files, repacking an older set, the
// level report, and the code table of a foreign level format.
namespace dawdle::BatchTools {

/// The kind's name, as the report writes it ("Bomb").
std::string KindName(BubbleType kind);

/// Episodes 1 to 11 of the data set "D", one level file each.
void Split();
/// The 38 episodes of the data set "B" into packages of 10 and then 20, without orange.
void Porting();
/// The level report of the current data set, as CSV; gives its path under the editor's folder.
std::string MakeLevelInfo(const std::string& postfix);

std::string GetMode(const Data::Level& level);
std::string GetBubbleInfo(const Data::Level& level);
bool IsOrangeColor(const std::vector<int>& colors);
/// Blue when free, else a random free one of the first five; throws when none is free.
int ChangeColor(const std::vector<int>& colors);

// The foreign format's codes.
int ChangeType(int level, int t);
int ChangeCoverType(int level, int t, int s);
bool HasColor(int t);
bool IsColorType(int type);

} // namespace dawdle::BatchTools
