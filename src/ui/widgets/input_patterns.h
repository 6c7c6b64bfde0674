#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "platform/runtime/singleton_behaviour.h"

namespace dawdle {

/// Reports the first finger, in screen points, and the back key as static events.
class InputManager : public SingletonBehaviour<InputManager> {
public:
    static inline Event<Vec3> onMouseDown, onMouseUp, onMousePress, onMouseDrag;
    static inline Event<> onEscape;
    static inline float timeEscapeInterval = 0.6f;

    /// Makes the next back key wait a whole interval.
    void ResetAndroidEscapeKeyState();
    void OnFrame() override;

private:
    void ReportTouch();

    bool buttonDown = false;
    Vec3 mousePosition{0};
    float timeEscape = 0;
};

/// Recognises strokes over a 3 x 3 grid on the view, written as the digits of a numeric keypad: "7412".
class InputPatternManager : public SingletonBehaviour<InputPatternManager> {
public:
    using Callback = void (*)();

    Ref<Camera> viewCamera; ///< the main camera when unset

    /// A pattern that is taken keeps its first callback.
    static void RegisterPattern(const std::string& pattern, Callback callback);
    /// Only with the callback that it was registered with.
    static void UnRegisterPattern(const std::string& pattern, Callback callback);
    /// The cell, 1 to 9, whose centre is near the screen point; else -1.
    static int PatternIndex(Vec3 point);

    void OnStart() override;

private:
    void Down(Vec3 point);
    void Drag(Vec3 point);
    void Up(Vec3 point);

    int patternIndex = -1; ///< the stroke's last cell
    std::string pattern;
    std::map<std::string, Callback> map;
};

} // namespace dawdle
