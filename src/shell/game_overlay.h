#pragma once

#include <string>

#include "engine/core/object.h"

namespace dawdle {

/// What lies over a game of the main menu: the way home, and a party game's progress. Hiding it ends the game.
class newUI_gameUI : public Component {
public:
    Ref<Object> mainUIObj;
    Ref<Object> squicGame_gameUI_obj; ///< the progress strip
    std::string squicGameName;        ///< the running party game's template
    Ref<Object> squicGamePro_green;   ///< holds "green_1" to "green_6"
    Ref<Object> squicGamePro_target;  ///< holds "target_1" to "target_6"

    void Btn_Home();
    /// The party games call this as play begins.
    void HideSquicGameUI() { squicGame_gameUI_obj->SetActive(false); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress();
};

} // namespace dawdle
