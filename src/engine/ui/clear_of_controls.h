#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace dawdle {

/// Marks a part of a screen that takes no taps but matters to the player, such as the stars a level has won:
/// `ClearOfControls` keeps off it as it keeps off buttons.
class KeptClear : public Component {};

/// Keeps a UI element that floats over every screen, such as an ad, off the buttons and the words under it that a
/// finger can reach and off what is `KeptClear`, leaving out what scrolls, which the player can move from under
/// it. Where it was put covers none, it stays there; otherwise it moves the least distance that uncovers them all,
/// within reach, and goes back once they are gone. It keeps its place while a content scrolls, and for a second
/// after. Placing it again starts over.
class ClearOfControls : public Component {
public:
    void OnLateFrame() override;

private:
    /// What it must keep off, on the screen.
    std::vector<Rect> Obstacles();

    std::optional<Vec3> placed, moved; ///< local positions: where it was put, and where it went
    std::vector<Rect> lastObstacles;   ///< what it last moved for
    float scrollMark = 0, stillFor = 0, sinceLook = 0;
    int wait = 0;
};

} // namespace dawdle
