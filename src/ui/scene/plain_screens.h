#pragma once

#include <string>

#include "engine/core/event.h"
#include "ui/scene/handlers.h"

// Handlers for screens that have no code of their own: the widget gallery, and the stage under a popup being tried out.
namespace dawdle {

/// Offers the screen manager's operations to the buttons of a template.
class ScreenCommands : public Component {
public:
    void ChangeTo(const std::string& sceneName);
    void Back();
    void ShowPopup(const std::string& popupName);
    void ClosePopup();
    void SetTransition(const std::string& name);
    /// Locks the screens for a second, behind the waiting indicator.
    Routine ShowWaiting(std::string message);
};

/// A scene screen that at most shows an overlay while it is entered.
class PlainScene : public ScreenCommands, public IGameScene {
public:
    std::string overlay;

    void DoDataExchange() override {}
    void OnEnterScene(const std::any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override { Back(); }
};

/// A popup that only closes.
class PlainPopup : public ScreenCommands, public IPopupWnd {
public:
    void DoDataExchange() override {}
    void OnEnterPopup(const std::any&) override {}
    void OnEscape() override { ClosePopup(); }
};

/// An overlay that does nothing by itself.
class PlainOverlay : public ScreenCommands, public IUIOverlay {
public:
    void DoDataExchange() override {}
    void OnEnterUIOveray(const std::any&) override {}
    void OnLeaveUIOveray() override {}
};

/// Enters a first scene screen as it starts.
class PlainDirector : public Component {
public:
    std::string firstScene;

    void OnStart() override;
};

} // namespace dawdle
