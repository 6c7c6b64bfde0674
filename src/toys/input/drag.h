#pragma once

#include <optional>

#include "engine/game_kit.h"
#include "engine/physics3d/body3d.h"

namespace dawdle {

/// Follows a finger that pressed its collider, and glides on when let go.
class Drag : public Component, public PressHandler {
public:
    float SmoothTime = 0; ///< the longest glide, in seconds

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _underInertia = true; }
    void OnFrame() override;

private:
    Vec3 _screenPoint{0}; ///< the object on the screen at the press
    Vec3 _offset{0};      ///< from the finger to the object
    Vec3 _curPosition{0};
    Vec3 _velocity{0}; ///< per frame
    bool _underInertia = false;
    float _time = 0;
};

/// Lets a single finger carry any 3D body in the plane z = 0 and throw it. For orthographic cameras.
class DragRigidbody3D : public Component {
public:
    float velocitaLerp = 0; ///< share of the way to the finger covered in each physics step
    float potenzaThrow = 0; ///< speed of a throw for each unit that the body trails the finger
    float maxThrowSpeed = 0;
    LayerMask layerMask;          ///< every layer unless set
    LayerMask layerMaskCancel{0}; ///< where a body is let go, if `canCancel`
    bool canCancel = false;

    Ref<Body3D> myRigid; ///< the body being carried
    Vec3 posizioneDragger{0};

    /// Lets go and throws.
    void Cancella();
    /// One step towards `pos`.
    void Segui(Vec3 pos);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override { Cancella(); }

private:
    int finger = 0; ///< that holds the body
};

/// Jumps to the first finger, within a band between two walls. For an orthographic camera of size 5.
class TrascinaOggetto : public Component {
public:
    float vibrazione = 0;                  ///< milliseconds, in each frame in which the finger moves
    SoundTakes audioclip;                  ///< likewise; optional
    Ref<Object> leftSideObj, rightSideObj; ///< without them the band is the width in view
    float minX = 0;
    float xDis = 0; ///< the band's width

    void OnStart() override;
    void OnFrame() override;

protected:
    /// Moves both walls, when there are both, to their places for this screen's shape.
    virtual void PlaceWalls();
    virtual void MoveTo(Vec2 pixel);
};

/// What the chalk in the hand needs to know of the chalkboard's brush.
class ChalkBrush {
public:
    virtual ~ChalkBrush() = default;
    /// Whether the point is on one of the board's buttons.
    virtual bool CheckIsClickUI(Vec2 screenPos) const = 0;
    /// Where a finger at that point draws.
    virtual Vec2 handOffsetTouchPos(Vec2 screenPos) const = 0;
};

/// Keeps the chalk on the point that is being drawn.
class TrascinaOggetto_FenBi : public TrascinaOggetto {
public:
    Ref<ChalkBrush> pennello;

private:
    /// Its walls are the board's sides, which the board's layout has placed.
    void PlaceWalls() override {}
    void MoveTo(Vec2 pixel) override;
};

} // namespace dawdle
