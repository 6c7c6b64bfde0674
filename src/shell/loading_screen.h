#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "shell/tool.h"

namespace dawdle {

/// The loading screen: a bar that fills by itself, a conveyor, an ellipsis and the title.
class ProjectLoadingUI : public Component {
public:
    Ref<Image> progress;
    Ref<Object> p1, p2, p3; ///< where the conveyor ends, its middle, and where it begins; the last two ride it
    float oneStepTime = 50; ///< seconds from one of those places to the next
    std::vector<Ref<Object>> cnObjs, enObjs;
    std::vector<Ref<Object>> dians_cn, dians_en; ///< the dots of the ellipsis
    Ref<Object> logos;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RideFromStart(Ref<Object> rider);
    void RideFromMiddle(Ref<Object> rider);
    void ShowDots(int count);

    float curProgress = 0;
    bool isFirstEnable = true;
    Vec3 p1_start_worldPos, p2_start_worldPos, p3_start_worldPos;
    TweenList allTweens;
};

} // namespace dawdle
