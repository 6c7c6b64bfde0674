#pragma once

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// Turns the finger into a direction, keeps the guide in step with it and releases the shot.
class Aiming {
public:
    explicit Aiming(PuzzleCtrl& pc) : pc(pc) {}

    /// The unit vector of an angle, held within what the shooter can turn to.
    static Vec3 DirectionAt(float degrees);
    Vec3 Direction() const { return shooterDirection; }

    void Reset();
    /// So that the next touch counts as a new aim wherever it points.
    void ForgetEarlierAims();
    /// For each frame in which the shooter is ready.
    void OnFrame();
    /// Aims at a world point and shows the guide. A point well below the shooter leaves the aim as it is.
    void AimAt(Vec3 touchPos);
    void ShootAt(float degrees);

private:
    void MouseTouch();
    void SetShine() const;
    bool PointerInPlayArea() const;
    void LiftFinger();
    void Release(Vec3 flightDirection);

    PuzzleCtrl& pc;
    Vec3 shooterDirection = kUp;
    Vec3 prevShooterDirection{};  ///< what the guide shows
    Vec3 prev2ShooterDirection{}; ///< what it showed before that
    float touchTime = 0;          ///< seconds since the aim last changed
};

} // namespace dawdle::puzzle
