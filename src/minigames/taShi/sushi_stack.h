#pragma once

#include <set>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "shell/box.h"

namespace dawdle {

class shuoSi_food;

/// Sushi stacking. A piece hangs at the top; a tap sends it sliding to the tapped column while it falls. Once it
/// lands on the table or on another piece the next one hangs, and when a landed piece falls off into the loss zone
/// the table is cleared two seconds later for a new pile.
class shouSi : public Component {
public:
    std::vector<Ref<Object>> foods; ///< the pieces to draw from
    Ref<Object> gmaeSpace;          ///< where the pieces go
    Ref<Object> startPoint;         ///< where a new piece hangs
    Ref<Object> leftSide, rightSide;
    SoundTakes clickClip;

    std::vector<Ref<Object>> curGameAllObjs;
    Ref<shuoSi_food> curDanGao;
    bool canControl = false;
    bool isDie = false;
    int curDieNum = 0;
    int attempts = 0; ///< piles started since the game opened
    float curTargetWorldPosX = 0;
    float sideXVal = 6.75f;
    Vec2 mousDownPos{0};
    bool canCheckUpdate = false;
    TweenList allTweens;

    void BirthDanGao(bool isFirst);
    /// A landed piece has fallen into the loss zone, or a dropped one passed the pile by.
    void Die();
    void RestartGame();

    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override { allTweens.KillAll(); }

private:
    bool started = false;
};

/// One piece of sushi. It lands on the first touch of the table or of another piece after it has been let go; if it
/// already rests on the pile when it is let go, it lands at once.
class shuoSi_food : public Component, public ContactListener2D {
public:
    Ref<shouSi> shouSi_1;
    Ref<Object> die; ///< shown afresh when it lands
    SoundTakes foodDrapClip;

    Ref<Body2D> rb;
    bool isFinsh = false;
    bool isFirst = false;
    bool canDrag = true;
    bool released = false;

    /// Let go of: it falls from here on.
    void Release();

    void OnEnable() override;
    void OnContactEnter(const Contact2D& contact) override;
    void OnContactExit(const Contact2D& contact) override;
    void OnTriggerEnter(const Contact2D& contact) override;

private:
    static bool IsPile(const Object& other);
    void Land();

    std::set<const Object*> touching; ///< pieces and the table it touches now
};

} // namespace dawdle
