#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bubble/data/level_data.h"
#include "bubble/screens/editor/edit_conditions.h"

// What the level editor checks before it writes a level, and its star-score tools.
namespace dawdle::LevelChecks {

/// Shows the designer one problem, with a title and a message.
using Alert = std::function<void(const std::string& title, const std::string& message)>;
/// The platform's alert, with the single button "확인".
void SystemAlert(const std::string& title, const std::string& message);

/// The points of the level's bubble layer, as they pop.
int GetStar1Score(const Data::Level& level);
/// Whether the level holds together: bubbles, its colours as set, its ducks as its clear condition says. Each
/// problem is shown; all are found, but for repeated colours and the clear condition.
bool IsValidLevel(const Data::Level& level, EditClearType clearType, const Alert& alert = SystemAlert);
/// The positions, from 1, of the levels whose star scores are not three above 0, each followed by ", ".
std::string StarCheck(const Data::Package& package);
/// The two- and three-star scores of the first 210 levels of the data set "A".
std::map<int, std::vector<int>> SetScore();
/// Writes them into the level files of the data set "A"; stops at the first file it cannot read.
void Score();

} // namespace dawdle::LevelChecks
