#pragma once

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "squid/common/level_base.h"

namespace dawdle {

/// What both fighters share: their punches, the blows they take and their blood.
class Fighter : public ZR::BaseBeHaviour {
public:
    Ref<Object> penxueEffect; ///< blood
    int actIndex = 0;         ///< the next punch: 0, 1 or 2

    void fightWait() { Play("fight _idle"); }
    void rightZhiQuan() { Play("punch_1"); }
    void leftZhiQuan() { Play("punch_2"); }
    void downZhiQuan() { Play("punch_3"); }
    void hit_1() { TakeBlow("hit_1"); }
    void hit_2() { TakeBlow("hit_2"); }
    void hit_3() { TakeBlow("hit_3"); }
    const std::string& State() { return animator->State(); }

    void OnCreate() override;

protected:
    void Play(const std::string& state) { animator->Play(state); }
    bool Finished(std::string_view state) { return animator->Finished(state); }
    void ThrowPunch() { Play(fmt::format("punch_{}", actIndex + 1)); }
    /// The punch that has just finished, from 0; none while no punch is finished.
    std::optional<int> FinishedPunch();
    /// The same for a reaction to one.
    std::optional<int> FinishedHit();
    void Bleed();
    void TakeBlow(const std::string& state);

    Ref<Animator> animator;
    bool m_Down = false; ///< the knock-out has been seen to its end
};

/// The player's runner: steered by a finger along the road, then punching the boss at each tap.
class Player : public Fighter, public ContactListener3D {
public:
    static constexpr float kStep = 0.4f;    ///< sideways, for each sample of the finger
    static constexpr float kBound = 6;      ///< the farthest it is steered from the road's middle
    static constexpr int kMostHealth = 100; ///< that the items that are picked up can give

    Ref<Object> addHpEffect, minusHpEffect;
    float moveSpeed = 0.06f; ///< forward, in each physics step, before the stage's factor
    bool isRunning = false;
    Vec2 lastPos{0}, currentPos{0};
    float timer = 0;
    float offsetTime = 0.01f; ///< between two steps sideways
    int curHp = 0;
    bool isActtacking = false; ///< a punch or the last blow is under way
    bool isDead = false;
    /// How hard the runner is steering, from -1 (left) to 1 (right): the body leans and turns with it, since the
    /// camera keeps the runner in the middle of the screen.
    float lean = 0;

    static Ref<Player> Instance() { return instance; }

    void starRun();
    void stopRun() { isRunning = false; }
    void injuredWait() { Play("idle_injured"); }
    /// The last blow.
    void attack();
    void dead();
    void setCurHp(int value);
    int getCurHp() const { return curHp; }
    /// The last blow lands: the boss goes down.
    void attackEvent();

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Contact3D& contact) override;
    void OnDestroy() override;

private:
    void Steer();
    void Lean();
    void Fight();
    void KnockOut();
    void ShowEffect(const Ref<Object>& effect);

    static inline Ref<Player> instance;
};

/// The boss at the end of the road, who punches back at a rhythm of its own.
class Boss : public Fighter {
public:
    bool isFighting = false; ///< its attacks come
    int curHp = 0;

    static Ref<Boss> Instance() { return instance; }

    void wait() { Play("Idle"); }
    /// The last blow.
    void attack() { Play("uppercut"); }
    void starRun() { Play("Running"); }
    void startFighting();
    void stopFighting() { isFighting = false; }
    void nextAttack();
    void jgTimeEnd();
    void dead();
    void attackEvent();
    void setCurHp(int value) { curHp = value; }
    int getCurHp() const { return curHp; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Fight();
    void KnockOut();

    static inline Ref<Boss> instance;
};

/// The runner again, who dances after a win.
class WinPlayer : public Component {
public:
    void wait();
    void playWin();

    void OnCreate() override;

private:
    Ref<Animator> animator;
};

} // namespace dawdle
