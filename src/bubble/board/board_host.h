#pragma once

#include <memory>

#include "bubble/data/level_data.h"
#include "engine/core/component.h"

namespace dawdle {

class BubbleHandler;

enum class GAMESTATE {
    PENDING, ///< loaded, not started
    PLAY,
    PAUSE,
    FINAL, ///< cleared or failing: the end sequence runs
    OVER,  ///< failed
};

/// What the board and its bubbles know of the controller that runs their level.
class BoardHost : public Component {
public:
    Ref<Object> center; ///< the parent of the board area and of the floating scores
    std::shared_ptr<Data::Level> currentLevel;
    bool isSpinner = false;
    /// Off, no passing effect or floating number is made. The rules and their timing stay the same.
    bool showEffects = true;

    /// The controller that last loaded a level, while it is active.
    static BoardHost* Running();
    static bool SpinnerRunning();

    GAMESTATE State() const { return state; }
    void SetState(GAMESTATE next);
    /// A bubble was popped, or lost one of its colours.
    virtual void OnBubblePopped(const BubbleHandler& bubble) = 0;

protected:
    void BecomeRunning();

private:
    GAMESTATE state = GAMESTATE::PENDING;
};

} // namespace dawdle
