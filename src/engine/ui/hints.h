#pragma once

#include "engine/ui/canvas.h"

namespace dawdle {

/// A hint that fades in after a moment, and goes for good once the player has done what it shows.
class Hint : public Component {
public:
    float delay = 0.6f; ///< seconds before it appears

    /// Fades it out; its object is then switched off.
    void Dismiss() { dismissed = true; }
    /// Starts over, as switching its object on again does.
    void Show();

    void OnEnable() override;
    void OnFrame() override;

protected:
    virtual bool Followed() const = 0;
    /// `seconds` count from its appearance.
    virtual void Animate(float /*seconds*/) {}

private:
    float age = 0;
    bool dismissed = false;

protected:
    bool told = false; ///< where it points has been logged since it was last shown
};

enum class HintGesture { Tap, Hold, Drag, Circle };

/// A hand that shows a gesture, again and again, until the first touch.
class HintHand : public Hint {
public:
    HintGesture gesture = HintGesture::Tap;
    Vec2 at{0};          ///< pixels from the middle of the screen, or from `target`
    Vec2 move{300, 0};   ///< a drag's way; from `at` to where a circle round it starts
    float stroke = 1.2f; ///< seconds that the finger takes over a drag or a circle: short for a flick
    Ref<Object> target;  ///< optional: a UI element, or something the main camera sees
    Ref<Object> goal;    ///< optional: where a drag ends, in place of `move`; as `target`
    Ref<Object> hand;    ///< its origin is the fingertip
    Ref<Object> ripple;

private:
    bool Followed() const override;
    void Animate(float seconds) override;
    Vec2 Origin() const;
    Vec2 Way() const;
    /// Where `object` shows, in this hint's own pixels.
    Vec2 OnHint(const Object& object) const;
};

enum class HintKeys { Tilt, Shake };

/// Names the keys that stand in for tilting or shaking, until the device is first tilted or shaken.
class KeyHint : public Hint {
public:
    HintKeys keys = HintKeys::Tilt;

private:
    bool Followed() const override;
};

} // namespace dawdle
