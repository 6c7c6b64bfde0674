#pragma once

#include <optional>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics/joint.h"
#include "shell/box.h"

namespace dawdle {

/// Ties the body under each finger to that finger by a spring.
class MultiDragRigidbody : public Component {
public:
    int maxTouch = 2;      ///< fingers with an id below this can drag
    LayerMask layerMask;   ///< every layer unless set
    float distance = 0.2f; ///< the spring's length at rest
    float dampingRatio = 1;
    float frequency = 1.8f;
    float linearDrag = 1;              ///< of a body while it is held
    float angularDrag = 5;             ///< likewise
    bool centerOfMass = false;         ///< ties it there instead of at the touched point
    Event<Ref<Object>> onGrab, onDrop; ///< with the body's object

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// What a finger landed on.
    struct Grip {
        Ref<Body> body;
        Vec3 point{0};
        Ref<Object> colliderObject;
    };

    virtual bool canNextCode(const Touch&) { return true; }
    /// Gives the dragger a kinematic body and a spring.
    virtual Ref<Joint> Equip(Object& dragger) const = 0;
    virtual std::optional<Grip> Find(const Ray& ray) const = 0;
    virtual void Tie(Joint& spring, const Grip& grip) const = 0;

private:
    struct Dragger {
        Ref<Joint> spring;
        Ref<Body> held;
        RoutineHandle routine;
    };

    void Grab(const Touch& touch);
    Routine DragObject(int Id, float length);
    void Drop(Dragger& dragger);

    std::vector<Dragger> springJoints; ///< by finger id
};

/// Drags 2D bodies.
class MultiDragRigidbody2DNuovo : public MultiDragRigidbody {
protected:
    virtual LayerMask Layers() const { return layerMask; }

private:
    Ref<Joint> Equip(Object& dragger) const override;
    std::optional<Grip> Find(const Ray& ray) const override;
    void Tie(Joint& spring, const Grip& grip) const override;
};

/// Drags 2D bodies, on any layer if asked, and ignores the touches that the web host reports twice.
class MultiDragRigidbody2D : public MultiDragRigidbody2DNuovo {
public:
    bool isIgnoreLayer = false;

    bool canNextCode(const Touch& touch) override;
    void OnFrame() override;

private:
    LayerMask Layers() const override { return isIgnoreLayer ? LayerMask{} : layerMask; }

    SeenTouches hasTouchs; ///< the touches that began a drag
};

/// Drags 3D bodies up to 20 units from the camera; `frequency` is the spring's force and `dampingRatio` its damper.
class MultiDragRigidbody3D : public MultiDragRigidbody {
private:
    Ref<Joint> Equip(Object& dragger) const override;
    std::optional<Grip> Find(const Ray& ray) const override;
    void Tie(Joint& spring, const Grip& grip) const override;
};

} // namespace dawdle
