#pragma once

#include "engine/game_kit.h"

namespace dawdle {

/// The party games' screen fitting.
class CommonZR {
public:
    /// Shrinks the parent on a screen that is less than 1080 wide.
    static void onAdaptationScreen(Ref<Object> t_parent);
    /// Shrinks the parent on a screen that is narrower than 9:16.
    static void onAdaptationScreenModel(Ref<Object> t_parent);
};

} // namespace dawdle
