#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace dawdle {

/// Marks a part of a screen that takes no taps but matters to the player, such as the stars a level has won:
/// `ClearOfControls` keeps off it as it keeps off buttons.
class KeptClear : public Component {
public:
    bool whereRoom = false; ///< only where there is room for it, as with what scrolls: for a picture that fills a popup
};

/// Keeps a UI element that floats over every screen, such as an ad, off the buttons and the words under it that a
/// finger can reach and off what is `KeptClear`. Where it was put covers none, it stays there; otherwise it moves the
/// least distance that uncovers them all, within reach, and goes back once they are gone. What scrolls (the levels of
/// a map) it keeps off too wherever there is room for that, and covers only where there is none, since the player can
/// move it from under it; so too what is kept clear `whereRoom`. Its own buttons, such as its close button, count as
/// part of it. It keeps its place while a content scrolls, and for a second after. Placing it again starts
/// over.
class ClearOfControls : public Component {
public:
    void OnLateFrame() override;

private:
    /// What it keeps off, on the screen: always, and wherever there is room for that.
    struct Obstacles {
        std::vector<Rect> always, whereRoom;
        bool operator==(const Obstacles&) const = default;
    };
    /// Adds one part of them: 0 the controls, 1 the words, 2 what is kept clear.
    void Find(int part, Obstacles& found);

    std::optional<Vec3> placed, moved; ///< local positions: where it was put, and where it went
    Obstacles lastObstacles;           ///< what it last moved for
    float scrollMark = 0, stillFor = 0, sinceLook = 0;
    Obstacles looked; ///< what the look under way has found so far
    int wait = 0, part = 0;
};

} // namespace dawdle
