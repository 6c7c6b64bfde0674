#pragma once

#include "bubble/popups/popup_frame.h"

namespace dawdle {

/// Asks whether to leave the wheel without the extra spin.
class DontMissPopupHandler : public PopupFrame {
public:
    enum class EXIT_RESULT { QUIT, STAY };

    void OnEnterPopup(const std::any&) override { Enter(Banner::Other); }
    void OnEscape() override { Close(EXIT_RESULT::STAY); }
    void OnClickClose() { ClickAndClose(EXIT_RESULT::QUIT); }
    void OnClickBack() { ClickAndClose(EXIT_RESULT::STAY); }
};

/// Asks whether to leave the game.
class ExitPopupHandler : public PopupFrame {
public:
    enum class EXIT_RESULT { STAY, QUIT };

    void OnEnterPopup(const std::any&) override { Enter(Banner::Game); }
    void OnEscape() override { Close(EXIT_RESULT::STAY); }
    void OnClickClose() { ClickAndClose(EXIT_RESULT::STAY); }
    void OnClickOk() { ClickAndClose(EXIT_RESULT::QUIT); }
};

} // namespace dawdle
