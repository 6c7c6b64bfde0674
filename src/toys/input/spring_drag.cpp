/*
 * Drags physics bodies by springs, one for each finger id. OnStart makes the springs disabled; in
 * each frame a newly landed touch casts a ray, and a dynamic body found there is tied to that
 * finger's spring. A routine then moves the spring's kinematic end along the finger's ray until
 * the touch is gone, and finishes in Drop, which undoes the grab. The base class holds this flow,
 * and the derived ones supply the joint, the pick and the tie for 2D or 3D.
 */
#include "toys/input/spring_drag.h"

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"

namespace dawdle {
namespace {

constexpr float kReach3D = 20;

/// Sits beside a body and keeps its own drag values until the last finger lets go.
class UnheldDrag : public Component {
public:
    // Counts the holds on this body; the record sits on the body's object, so two fingers share
    // one.
    int fingers = 0;
    float drag = 0, angularDrag = 0;
};

} // namespace

void MultiDragRigidbody::OnStart() {
    for (int index = 0; index < maxTouch; ++index) {
        const Ref<Joint> spring = Equip(*Object::Create(fmt::format("Dragger{}", index + 1), object));
        spring->SetEnabled(false);
        springJoints.push_back({spring, {}, {}});
    }
}

void MultiDragRigidbody::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && touch.fingerId < std::ssize(springJoints) && canNextCode(touch)) {
            Grab(touch);
        }
    }
}

void MultiDragRigidbody::OnDisable() {
    for (Dragger& dragger : springJoints) Drop(dragger);
}

void MultiDragRigidbody::Grab(const Touch& touch) {
    Dragger& dragger = springJoints[touch.fingerId];
    Drop(dragger); // a finger may take the id of one that lifted in the frame before
    const Camera* camera = Camera::Main();
    const auto grip = camera ? Find(camera->ScreenRay(touch.position)) : std::nullopt;
    if (!grip || !grip->body || !grip->body->IsDynamic()) return;

    const Ref<Body> body = dragger.held = grip->body;
    const auto unheld = body->object->GetOrAdd<UnheldDrag>();
    // Only the first finger saves: with a body of drag 0, a second finger would otherwise save the
    // held value of 1, and the body would keep it after both let go.
    if (unheld->fingers++ == 0) {
        unheld->drag = body->drag;
        unheld->angularDrag = body->angularDrag;
    }
    body->drag = linearDrag;
    body->angularDrag = angularDrag;

    // Move the kinematic end to the grip before enabling the spring, or it would pull from where
    // the last drag left it.
    dragger.spring->object->SetPosition(grip->point);
    Tie(*dragger.spring, *grip);
    dragger.spring->SetEnabled(true);
    // Measured once, to the collider's object and not to the touched point; the drag keeps this
    // depth along the ray however the finger moves.
    const float length = Distance(camera->object->Position(), grip->colliderObject->Position());
    dragger.routine = StartRoutine(DragObject(touch.fingerId, length));
    onGrab.Raise(body->object);
}

Routine MultiDragRigidbody::DragObject(int Id, float length) {
    Dragger& dragger = springJoints[Id];
    while (const auto touch = Input::FindTouch(Id)) {
        const Camera* camera = Camera::Main();
        if (!camera || !dragger.held) break;
        dragger.spring->object->SetPosition(camera->ScreenRay(touch->position).At(length));
        dragger.held->Wake();
        co_await NextFrame();
    }
    Drop(dragger);
}

void MultiDragRigidbody::Drop(Dragger& dragger) {
    dragger.routine.Stop();
    if (dragger.spring) dragger.spring->SetEnabled(false);
    // Emptying `held` first makes a repeated call return at the next line, so one grab is
    // subtracted from the count once.
    const Ref<Body> body = std::exchange(dragger.held, {});
    if (!body) return;
    // With two fingers, the first to lift takes the count from 2 to 1 and the held drag stays; the
    // second takes it to 0 and the saved values return.
    if (const auto unheld = body->object->Get<UnheldDrag>(); unheld && --unheld->fingers == 0) {
        body->drag = unheld->drag;
        body->angularDrag = unheld->angularDrag;
    }
    if (ActiveAndEnabled()) onDrop.Raise(body->object);
}

Ref<Joint> MultiDragRigidbody2DNuovo::Equip(Object& dragger) const {
    dragger.Add<Body2D>([](Body2D& body) { body.SetKinematic(true); });
    return dragger.Add<SpringJoint2D>([](SpringJoint2D& spring) { spring.autoDistance = false; });
}

std::optional<MultiDragRigidbody::Grip> MultiDragRigidbody2DNuovo::Find(const Ray& ray) const {
    const auto hit = Physics2D::Pick(ray, kEndlessRay, Layers());
    if (!hit) return std::nullopt;
    return Grip{hit->collider->AttachedBody(), {hit->point, 0}, hit->collider->object};
}

void MultiDragRigidbody2DNuovo::Tie(Joint& joint, const Grip& grip) const {
    auto& spring = static_cast<SpringJoint2D&>(joint);
    spring.connected = grip.body.As<Body2D>();
    const Vec2 point = centerOfMass ? spring.connected->CentreOfMass() : Vec2(grip.point);
    // The anchor is in the body's own space: touched at (2.5, 0), an unturned, unscaled body at
    // (2, 0) gets (0.5, 0).
    spring.connectedAnchor = grip.body->object->ToLocal({point, 0});
    spring.distance = distance;
    spring.dampingRatio = dampingRatio;
    spring.frequency = frequency;
}

void MultiDragRigidbody2D::OnFrame() {
    hasTouchs.ForgetLifted();
    MultiDragRigidbody::OnFrame();
}

bool MultiDragRigidbody2D::canNextCode(const Touch& touch) {
    return hasTouchs.First(touch);
}

Ref<Joint> MultiDragRigidbody3D::Equip(Object& dragger) const {
    dragger.Add<Body3D>([](Body3D& body) { body.SetKinematic(true); });
    return dragger.Add<SpringJoint3D>([](SpringJoint3D& spring) { spring.autoAnchor = false; });
}

std::optional<MultiDragRigidbody::Grip> MultiDragRigidbody3D::Find(const Ray& ray) const {
    const auto hit = Physics3D::Raycast(ray, kReach3D, layerMask);
    if (!hit) return std::nullopt;
    return Grip{hit->collider->AttachedBody(), hit->point, hit->collider->object};
}

void MultiDragRigidbody3D::Tie(Joint& joint, const Grip& grip) const {
    auto& spring = static_cast<SpringJoint3D&>(joint);
    spring.connected = grip.body.As<Body3D>();
    spring.connectedAnchor = grip.body->object->ToLocal(centerOfMass ? spring.connected->CentreOfMass() : grip.point);
    // Equal limits give the spring a single rest length instead of a range.
    spring.minDistance = spring.maxDistance = distance;
    spring.damper = dampingRatio;
    spring.spring = frequency;
}

REGISTER_COMPONENT(MultiDragRigidbody, maxTouch, layerMask, distance, dampingRatio, frequency, linearDrag, angularDrag,
                   centerOfMass, onGrab, onDrop);
REGISTER_DERIVED(MultiDragRigidbody2DNuovo, MultiDragRigidbody);
REGISTER_DERIVED(MultiDragRigidbody2D, MultiDragRigidbody2DNuovo, isIgnoreLayer);
REGISTER_DERIVED(MultiDragRigidbody3D, MultiDragRigidbody);

} // namespace dawdle
