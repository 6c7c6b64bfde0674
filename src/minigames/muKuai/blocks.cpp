#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// Wooden blocks in a box: the box's sides close in on a taller screen, so the blocks keep to what is seen.
class enterGame_muKuai : public Component {
public:
    Ref<Object> leftSide, rightSide;
    float screenBiLi = 0; ///< the screen's height to its width, to three decimals

    void OnEnable() override {
        if (std::exchange(fitted, true)) return;
        const Vec2 screen = Screen::Size();
        screenBiLi = MyTool::GetFloatSubXiaoShu(screen.y / screen.x, 3);
        if (leftSide) leftSide->SetPositionXY({1.275f * screenBiLi - 5.583f, leftSide->Position().y});
        if (rightSide) rightSide->SetPositionXY({-1.27f * screenBiLi + 5.571f, rightSide->Position().y});
    }

private:
    bool fitted = false;
};

REGISTER_COMPONENT(enterGame_muKuai, leftSide, rightSide, screenBiLi);

} // namespace dawdle
