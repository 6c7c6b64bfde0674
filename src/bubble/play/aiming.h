#pragma once

#include "bubble/board/board_host.h"
#include "bubble/board/match_search.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class Guide;
class ItemShooter;
class ShotFlight;

/// Turns the finger into a direction, keeps the guide in step with it and releases the shot.
class Aiming {
public:
    Aiming(const Stage& stage, const Hud& hud, Guide& guide, const ItemShooter& items)
        : stage(stage), hud(hud), guide(guide), items(items) {}
    /// The shot's flight, which is built after the aim.
    void Wire(ShotFlight& shotFlight) { flight = &shotFlight; }

    /// The unit vector of an angle, held within what the shooter can turn to.
    static Vec3 DirectionAt(float degrees);
    Vec3 Direction() const { return shooterDirection; }
    /// The searches over the board, with the present aim.
    MatchSearch Search() const;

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

    const Stage& stage;
    const Hud& hud;
    Guide& guide;
    const ItemShooter& items;
    ShotFlight* flight = nullptr;
    Vec3 shooterDirection = kUp;
    Vec3 prevShooterDirection{};  ///< what the guide shows
    Vec3 prev2ShooterDirection{}; ///< what it showed before that
    float touchTime = 0;          ///< seconds since the aim last changed
};

} // namespace dawdle::puzzle
