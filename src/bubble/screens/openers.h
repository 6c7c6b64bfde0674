#pragma once

#include <any>
#include <functional>
#include <string>

namespace dawdle {

/// How `--open` and scripts show a popup that needs a parameter or a level under it. Declare one as a constant.
struct PopupSample {
    /// `overLevel` is the number of the level that is being played beneath; 0 is the map.
    PopupSample(std::string popupName, std::function<std::any()> param, int overLevel = 0);
};

/// Sets the stage in scripts and tests, once the shooter is open.
struct ShooterStage {
    /// Saves the levels up to that number as cleared with three stars, and opens the next.
    static void ClearUpTo(int number);
    /// Changes to that level, open or not.
    static void Play(int number);
};

} // namespace dawdle
