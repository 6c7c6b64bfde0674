/*
 * Watches the device rotation each frame and, when it changes between upright and wide, refits the
 * main camera, waits for the display to turn and then tells listeners. The stored orientation is
 * static, so observers share one value. Banner anchors list themselves while enabled and listen to
 * the same event.
 */
#include "ui/widgets/orientation.h"

#include "engine/sprites/sprite_camera.h"
#include "platform/runtime/debugger.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr float kShortSide = 640, kLongSide = 960;

} // namespace

bool OrientationObserver::IsPortrate() {
    const DisplayRotation& rotation = Device::Rotation();
    switch (rotation.orientation) {
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            return false;
        // Under auto-rotation the answer comes from the permitted sides, not from how the device
        // is held: one permitted landscape side gives false.
        case ScreenOrientation::AutoRotation:
            return !rotation.toLandscapeLeft && !rotation.toLandscapeRight;
        default:
            return true;
    }
}

void OrientationObserver::OrientationLock(bool lock) {
    DisplayRotation& rotation = Device::Rotation();
    rotation.toPortrait = rotation.toPortraitUpsideDown = rotation.toLandscapeLeft = rotation.toLandscapeRight = !lock;
    // A fixed orientation would make IsPortrate ignore the permissions just granted.
    if (!lock) rotation.orientation = ScreenOrientation::AutoRotation;
}

void OrientationObserver::UpdateCamResolution(ScreenOrientation wanted) {
    if (!Debugger::Assert(Camera::Main())) return;
    auto* camera = dynamic_cast<SpriteCamera*>(Camera::Main());
    if (!camera) return;
    // Any other value, such as AutoRotation, keeps the design size that is set and just refits.
    if (wanted == ScreenOrientation::Portrait) camera->Settings()->designSize = {kShortSide, kLongSide};
    if (wanted == ScreenOrientation::LandscapeLeft) camera->Settings()->designSize = {kLongSide, kShortSide};
    camera->Refit();
}

void OrientationObserver::OnCreate() {
    // This may store AutoRotation, which OnFrame never asks for, so the first frame then starts a
    // turn.
    orientation = Device::Rotation().orientation;
    UpdateCamResolution(orientation);
}

void OrientationObserver::OnFrame() {
    const ScreenOrientation wanted = IsPortrate() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    // The new value is stored before the routine runs, so later frames don't start the same turn
    // again.
    if (std::exchange(orientation, wanted) != wanted) StartRoutine(CoTurn(wanted));
}

Routine OrientationObserver::CoTurn(ScreenOrientation wanted) {
    UpdateCamResolution(wanted);
    co_await WaitUntil([wanted] { return Device::Rotation().wide == (wanted == ScreenOrientation::LandscapeLeft); });
    co_await NextFrame();
    onChange.Raise(wanted);
    Scene::SendMessage<IHandlerBase>("OnOrientationChanged", wanted, Receiver::Optional);
}

void BannerAnchor::OnEnable() {
    bannerAnchors.emplace_back(this);
    OrientationObserver::onChange.Subscribe(this, [this](ScreenOrientation) { UpdatePosition(); });
}

void BannerAnchor::OnDisable() {
    std::erase(bannerAnchors, this);
    OrientationObserver::onChange.Unsubscribe(this);
}

REGISTER_COMPONENT(OrientationObserver);
REGISTER_COMPONENT(BannerAnchor);

} // namespace dawdle
