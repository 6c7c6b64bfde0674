#pragma once

#include <any>

#include "engine/core/routine.h"

// What the components of a screen's root object implement; see docs/screens.md. The `param` of an entry is the
// caller's, or the screen's own `Ref<Object>` when the caller gave none.
namespace dawdle {

/// What all screen handlers share.
class IHandlerBase {
public:
    virtual ~IHandlerBase() = default;
    /// Refreshes the screen from the model, before every entry.
    virtual void DoDataExchange() = 0;
    /// Before the curtain is switched.
    virtual void OnCurtainActive(bool /*isOn*/) {}
    /// The back key, for the current popup or else the current scene.
    virtual void OnEscape() {}
};

/// The handler of a scene screen.
class IGameScene : public IHandlerBase {
public:
    virtual void OnEnterScene(const std::any& param) = 0;
    virtual void OnLeaveScene() = 0;
    /// After the entering half of the transition.
    virtual void OnDidEnterScene() {}
    /// Before the leaving half.
    virtual void OnWillLeaveScene() {}
};

/// The handler of a popup.
class IPopupWnd : public IHandlerBase {
public:
    virtual void OnEnterPopup(const std::any& param) = 0;
    /// After the hide animation.
    virtual void OnLeavePopup() {}
    /// After the show animation.
    virtual void OnDidEnterPopup() {}
    /// Before the hide animation.
    virtual void OnWillLeavePopup() {}
};

/// The handler of an overlay.
class IUIOverlay : public IHandlerBase {
public:
    virtual void OnEnterUIOveray(const std::any& param) = 0;
    virtual void OnLeaveUIOveray() = 0;
};

/// Marks the handlers that `Widget::Create` makes.
class IWidget : public IHandlerBase {};
/// Marks a component that directs screens.
class IDirector : public IHandlerBase {};

/// The opening and closing of a popup, on its root object. The popup stack waits for both.
class IAnimationHandler {
public:
    virtual ~IAnimationHandler() = default;
    virtual Routine CoShowAnimation() = 0;
    virtual Routine CoHideAnimation() = 0;
};

} // namespace dawdle
