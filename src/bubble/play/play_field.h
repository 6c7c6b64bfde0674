#pragma once

#include "bubble/play/puzzle_ctrl.h"
#include "engine/physics3d/collider3d.h"

namespace dawdle {

/// The four edges of the play area, from which the board's place, the shot's bounds and the touch area follow.
class PlayField : public Component {
public:
    Ref<PuzzleCtrl> puzzleCtrl;
    Ref<Object> leftLine, rightLine, topLine, bottomLine; ///< siblings, with `topLine` at their parent's origin
    Ref<Object> board;
    Ref<BoxCollider3D> playTouchArea;

    /// Call it before a load, with the cell size and the controller's `invisiableAreaY` set.
    void Layout();
};

} // namespace dawdle
