#pragma once

#include <functional>

#include "engine/game_kit.h"

namespace dawdle {

/// The ticket that announces a level and is tapped away to start it.
class LevelStart : public Component {
public:
    bool is_can_click = false;

    void SetStart(int level, std::function<void()> t_start_callback);
    // The ticket's animation calls these.
    void CanClick() { is_can_click = true; }
    void CloseStart();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    std::function<void()> start_callback;
};

} // namespace dawdle
