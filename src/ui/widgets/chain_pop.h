#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace dawdle {

/// Pops the touch items below its object in, row after row, each time it is enabled.
class ChainPopBuilder : public Component {
public:
    enum class Y_DIRECTION { UP, DOWN };

    Y_DIRECTION direction = Y_DIRECTION::DOWN;
    float delaySecOnStart = 0;
    float popIntervalSec = 0.03f;
    std::vector<Ref<Object>> ignoreList; ///< items with the name of one of these are left out

    /// Collects and orders the items.
    void Init();
    Routine AnimateChainPop();
    bool IsAscending() const { return direction != Y_DIRECTION::DOWN; }

    void OnCreate() override { Init(); }
    void OnEnable() override { StartRoutine(AnimateChainPop()); }

private:
    struct Item {
        Ref<Object> object;
        Vec3 restScale;
    };

    void RemoveItemsByIgnoreList();
    void ArrangeItems(bool isAscending);
    Tween MakeTweener(const Item& item);
    static void AnimateLikePudding(const Item& item);

    std::vector<Item> items;
};

} // namespace dawdle
