/*
 * Moves objects with a finger in three ways. Drag shifts its object by pointer events and lets it
 * glide from OnFrame; DragRigidbody3D picks a body and a target point in OnFrame but moves the
 * body only in the physics step; TrascinaOggetto sets its object straight to the place that
 * matches the finger. The last one leaves the walls and the mapping to virtual methods, so that
 * the chalk can replace both.
 */
#include "toys/input/drag.h"

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr float kGrabRayLength = 100;
constexpr float kBandHeight = 10;
constexpr float kBandBottom = -4;

} // namespace

void Drag::OnPointerDown(const PointerEvent& event) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    _curPosition = object->Position();
    _screenPoint = camera->WorldToScreen(_curPosition);
    // The press keeps the object's screen depth and its distance from the finger, so it does not
    // jump to the finger when the drag begins.
    _offset = _curPosition - camera->ScreenToWorld(Vec3(event.position, _screenPoint.z));
    _velocity = kZero;
    _underInertia = false;
}

void Drag::OnPointerHold(const PointerEvent& event) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 target = camera->ScreenToWorld(Vec3(event.position, _screenPoint.z)) + _offset;
    // The exchange stores the new position and yields the old one: going from x 2 to x 2.5 leaves
    // a velocity of 0.5.
    _velocity = target - std::exchange(_curPosition, target);
    object->SetPosition(target);
}

void Drag::OnFrame() {
    // Runs in every frame without a glide as well, so `_time` is back at zero before the next one
    // begins.
    if (!_underInertia || _time > SmoothTime) {
        _underInertia = false;
        _time = 0;
        return;
    }
    object->Translate(_velocity, Space::World);
    // The share lost grows with the time glided: nothing in the first frame, a tenth per frame
    // once 0.1 seconds have passed.
    _velocity = Lerp(_velocity, kZero, _time);
    _time += Time::Delta();
}

void DragRigidbody3D::OnFrame() {
    // Lets go when the holding finger is gone, or when its id starts a new touch and so no longer
    // means the same finger.
    if (const auto holder = Input::FindTouch(finger); !holder || holder->phase == TouchPhase::Began) Cancella();
    const Camera* camera = Camera::Main();
    // With a second finger down the target stays where it was, and the physics step keeps pulling
    // the body there.
    if (!camera || Input::TouchCount() != 1) return;

    const Touch touch = Input::TouchAt(0);
    // A body is picked up only as a touch begins; a finger that slides onto one later does not
    // take it.
    if (touch.phase != TouchPhase::Began && !myRigid) return;
    const Ray ray = camera->ScreenRay(touch.position);
    const bool inCancelZone = canCancel && Physics3D::Raycast(ray, kGrabRayLength, layerMaskCancel);
    if (touch.phase == TouchPhase::Began && !inCancelZone) {
        if (const auto hit = Physics3D::Raycast(ray, kGrabRayLength, layerMask))
            myRigid = hit->collider->AttachedBody();
        if (myRigid) myRigid->useGravity = false;
        finger = touch.fingerId;
    }
    // Comes before the target is updated, so the throw aims at the last point outside the cancel
    // zone. A lifted finger is handled after the update and throws towards its newest point.
    if (inCancelZone) Cancella();
    posizioneDragger = {Vec2(camera->ScreenToWorld(touch.position)), 0};
    if (touch.Lifted()) Cancella();
}

void DragRigidbody3D::OnPhysicsStep() {
    Segui(posizioneDragger);
}

void DragRigidbody3D::Segui(Vec3 pos) {
    // With `velocitaLerp` 0.2 and a target 10 units away, the first step covers 2 units and the
    // second 1.6.
    if (myRigid) myRigid->MovePosition(Lerp(myRigid->Position(), pos, velocitaLerp));
}

void DragRigidbody3D::Cancella() {
    // Emptying `myRigid` first makes a repeated call harmless, which matters because several paths
    // and OnDisable end here.
    const Ref<Body3D> body = std::exchange(myRigid, {});
    if (!body) return;
    // A body that trails the target by 2 units with `potenzaThrow` 5 leaves at speed 10, unless
    // `maxThrowSpeed` is lower.
    body->velocity = ClampLength((posizioneDragger - body->Position()) * potenzaThrow, maxThrowSpeed);
    body->useGravity = true;
    body->Wake();
}

void TrascinaOggetto::PlaceWalls() {
    constexpr float kShortScreenX = 2.8f, kTallScreenX = 2.25f;
    MyTool::Init_2dWorld_LeftRightSides(leftSideObj, rightSideObj, -kShortScreenX, -kTallScreenX, kShortScreenX,
                                        kTallScreenX);
}

void TrascinaOggetto::OnStart() {
    if (leftSideObj && rightSideObj) {
        PlaceWalls();
        minX = leftSideObj->Position().x;
        xDis = rightSideObj->Position().x - minX;
    } else if (const Camera* camera = Camera::Main()) {
        // The edges of the view are taken at the depth of the world's origin, since their world x
        // depends on depth under a perspective camera.
        const float depth = camera->WorldToViewport(kZero).z;
        minX = camera->ViewportToWorld({0, 0, depth}).x;
        xDis = camera->ViewportToWorld({1, 0, depth}).x - minX;
    }
}

void TrascinaOggetto::OnFrame() {
    if (Input::TouchCount() == 0) return;
    const Touch touch = Input::TouchAt(0);
    if (touch.phase == TouchPhase::Moved) {
        if (vibrazione > 0) Box::Vibrate(static_cast<int>(vibrazione));
        if (audioclip) GestoreSuoni::Instance()->Play(audioclip, 1, 0.2f, 1, 1, true);
    }
    MoveTo(touch.position);
}

void TrascinaOggetto::MoveTo(Vec2 pixel) {
    // With `minX` -2.25 and `xDis` 4.5, the middle of the screen maps to x 0 and y 1; y runs from
    // -4 at the bottom to 6 at the top.
    const Vec2 share = pixel / Screen::Size();
    object->SetPosition({minX + share.x * xDis, kBandBottom + share.y * kBandHeight, 0});
}

void TrascinaOggetto_FenBi::MoveTo(Vec2 pixel) {
    // Through the camera rather than by a fixed band of the screen's height: the board's view keeps its width, so on
    // a tall screen such a band would set the chalk off the stroke it draws.
    const Camera* camera = Camera::Main();
    // A touch on one of the board's buttons leaves the chalk where it was.
    if (!camera || pennello->CheckIsClickUI(pixel)) return;
    object->SetPosition({Vec2(camera->ScreenToWorld(pennello->handOffsetTouchPos(pixel))), 0});
}

REGISTER_COMPONENT(Drag, SmoothTime);
REGISTER_COMPONENT(DragRigidbody3D, velocitaLerp, potenzaThrow, maxThrowSpeed, layerMask, layerMaskCancel, canCancel,
                   myRigid, Cancella);
REGISTER_COMPONENT(TrascinaOggetto, vibrazione, audioclip, leftSideObj, rightSideObj);
REGISTER_DERIVED(TrascinaOggetto_FenBi, TrascinaOggetto, pennello);

} // namespace dawdle
