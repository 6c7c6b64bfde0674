#pragma once

#include "engine/sprites/touch_item.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_trigger.h"
#include "platform/runtime/theme/themed.h"

namespace dawdle {

/// The base of a canvas button's pressed look, which is on while a finger is both down and inside.
class UButton : public Component {
public:
    Ref<PointerTrigger> et; ///< the one on its own object when unset

    void AddEvent(Event<> PointerTrigger::* type, std::function<void()> callback);
    virtual void Initialize() {}
    virtual void OnHoverOver() = 0;
    virtual void OnHoverOut() = 0;

    void OnCreate() override;

private:
    bool isIn = false;
    bool isDown = false;
};

/// A canvas button that grows while it is pressed.
class UButtonScale : public UButton {
public:
    Vec3 hoverScale{1.1f};
    float tweenDuration = 0.1f;

    bool IsTweening() const { return tweener.IsAlive(); }
    void Initialize() override { orgScale = object->LocalScale(); }
    void OnHoverOver() override { ScaleTo(hoverScale); }
    void OnHoverOut() override { ScaleTo(orgScale); }
    void OnDisable() override;

private:
    void ScaleTo(Vec3 scale);

    Tween tweener;
    Vec3 orgScale{1};
};

/// Recolours the sprite, text or plane of an object while a sprite button is held.
class ColorButton : public Component {
public:
    Ref<TouchItem> button;
    Ref<Object> targetObject;
    bool upColorOriginal = false; ///< goes back to `originalColor` rather than to `upColor`
    Color downColor;
    Color upColor;
    Color originalColor;
    bool randomColor = false; ///< each press picks its own `downColor`

    void ChangeColor(Color color);
    void SetOriginalColor();

    void OnCreate() override;
    void OnStart() override { SetOriginalColor(); }
};

/// Gives the sprite on its object one colour at rest and another under a finger; a theme can set both.
class TouchTint : public TouchControl, public ColorUpDownEffect {
public:
    void OnChangeTheme() { Show(upColor); }
    void OnCreate() override;
    void OnEnable() override { Show(upColor); }

private:
    void Show(Color color);
};

} // namespace dawdle
