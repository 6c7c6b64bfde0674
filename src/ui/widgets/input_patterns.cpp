/*
 * Turns raw touches into events and strokes across a three by three grid into callbacks.
 * InputManager reports the first touch as down, press, drag and up, and the escape key apart from
 * that. InputPatternManager listens to down, drag and up, collects the digits of the cells passed
 * and looks the string up on release.
 */
#include "ui/widgets/input_patterns.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/sprites/sprite_camera.h"
#include "platform/runtime/debugger.h"

namespace dawdle {
namespace {

bool IsUsable(const std::string& pattern, InputPatternManager::Callback callback) {
    return Debugger::Assert(!pattern.empty()) && Debugger::Assert(callback != nullptr);
}

/// -1, 0 or 1: the third of the view that a coordinate lies in.
int Third(float place, float half) {
    // With a half of 3 the middle third runs from -1 up to but not including 1.
    return place < -half / 3 ? -1 : place < half / 3 ? 0 : 1;
}

} // namespace

void InputManager::ResetAndroidEscapeKeyState() {
    timeEscape = Time::Now();
}

void InputManager::OnFrame() {
    // While time stands still, neither touches nor the escape key are reported.
    if (Time::Scale() <= 0) return;
    if (Input::TouchCount() > 0) ReportTouch();
    if (Device::Is(DevicePlatform::Web) || !Input::KeyReleased(Key::Escape)) return;
    // Releases that follow the last accepted one, or an outside reset, too closely are dropped.
    if (Time::Now() - timeEscape <= timeEscapeInterval) return;
    ResetAndroidEscapeKeyState();
    onEscape.Raise();
}

void InputManager::ReportTouch() {
    // The old position is saved because the lines below overwrite it before the drag check.
    const Vec3 saved = mousePosition, touch(Input::TouchAt(0).position, 0);
    // The flag pairs the events: no second down before an up, and no up without a down.
    if (Input::PointerPressed() && !std::exchange(buttonDown, true)) onMouseDown.Raise(mousePosition = touch);
    if (Input::PointerReleased() && std::exchange(buttonDown, false)) onMouseUp.Raise(mousePosition = touch);
    if (!Input::PointerHeld() || !buttonDown) return;
    // Listeners get the position from before this frame's move, except on the frame of the down.
    onMousePress.Raise(mousePosition);
    mousePosition = touch;
    if (Vec2(saved) != Input::PointerPosition()) onMouseDrag.Raise(mousePosition);
}

void InputPatternManager::RegisterPattern(const std::string& pattern, Callback callback) {
    if (IsUsable(pattern, callback)) Instance()->map.emplace(pattern, callback);
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, Callback callback) {
    if (!IsUsable(pattern, callback)) return;
    std::erase_if(Instance()->map,
                  [&](const auto& entry) { return entry.first == pattern && entry.second == callback; });
}

// Cells count from 1 at the lower left through 5 in the middle to 9 at the upper right. Points too
// far from a cell's centre give -1, which lets a diagonal stroke pass between its neighbours.
int InputPatternManager::PatternIndex(Vec3 point) {
    const Ref<Camera> camera = Instance()->viewCamera;
    if (!camera) return -1;
    const Vec2 place = camera->ScreenToWorld(point) - camera->Eye(), half = ViewExtents(*camera).Size() / 2.f;
    const int column = Third(place.x, half.x), row = Third(place.y, half.y);
    // With a half of 3 the centres lie at -2, 0 and 2.
    const Vec2 centre = half * Vec2(column, row) * (2.f / 3);
    return Distance(place, centre) < (half.x + half.y) / 10 ? column + 3 * row + 5 : -1;
}

void InputPatternManager::OnStart() {
    if (!viewCamera) viewCamera = Camera::Main();
    InputManager::onMouseDown.Subscribe(this, [this](Vec3 point) { Down(point); });
    InputManager::onMouseDrag.Subscribe(this, [this](Vec3 point) { Drag(point); });
    InputManager::onMouseUp.Subscribe(this, [this](Vec3 point) { Up(point); });
}

void InputPatternManager::Down(Vec3 point) {
    // A start outside the cells leaves -1 here, which makes Drag and Up ignore the whole stroke.
    patternIndex = PatternIndex(point);
    if (patternIndex >= 0) pattern = std::to_string(patternIndex);
}

void InputPatternManager::Drag(Vec3 point) {
    const int cell = PatternIndex(point);
    // Gaps and repeats add nothing, but a return does: 1, 2 and back gives "121".
    if (patternIndex < 0 || cell < 0 || cell == patternIndex) return;
    patternIndex = cell;
    pattern += std::to_string(cell);
}

void InputPatternManager::Up(Vec3 point) {
    // The stroke must also end on a cell, and the whole string has to match.
    if (patternIndex < 0 || PatternIndex(point) < 0) return;
    if (const auto found = map.find(pattern); found != map.end()) found->second();
}

REGISTER_COMPONENT(InputManager, ResetAndroidEscapeKeyState);
REGISTER_COMPONENT(InputPatternManager, viewCamera);

} // namespace dawdle
