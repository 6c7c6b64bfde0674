#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/ui/canvas.h"
#include "shell/box.h"

namespace dawdle {

class Animator;

/// The player on the glass bridge, who jumps, falls and lands.
class Game05Player : public Component, public ContactListener3D {
public:
    static constexpr float kShockEvery = 0.3f;
    static constexpr int kShockMillis = 250;

    static inline Ref<Game05Player> Instance;

    Ref<Animator> animator;
    Ref<Object> stickMan; ///< the body, whose box collider is a trigger while the player stands
    Ref<Object> blood;    ///< the mark where the player lands
    Asset<SoundClip> playerScreemSound, fallPaDiShang;
    Ref<BoxCollider3D> boxCollider;
    Ref<Body3D> rigidbody;
    bool isShock = false;
    float shockTime = 0;

    /// 0 "Jump", 1 "Jump_1", 2 "Jumping", each from its start.
    void playJumpAni(int action);
    void playIdle();
    void playDance();
    void playFalling();
    void startShoke() {
        shockTime = 0;
        isShock = true;
    }
    void stopShoke() { isShock = false; }
    void JumpEnd() {}
    /// Back on its feet after a revival: standing, held and unmarked.
    void StandAgain();
    bool Landed() const { return landed; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact3D& contact) override;
    void OnContactEnter(const Contact3D& contact) override;

private:
    Ref<SoundSource> source;
    bool landed = false; ///< on the ground, until a revival
};

/// Switches the glass bridge's three screens.
class Game05UIManage : public Component {
public:
    static inline Ref<Game05UIManage> Instance;
    Ref<Object> StartUI, GameUI, GameTip;

    void ShowStartUI(bool isShow) { StartUI->SetActive(isShow); }
    void ShowGameUI(bool isShow) { GameUI->SetActive(isShow); }
    void ShowGameTip(bool isShow) { GameTip->SetActive(isShow); }

    void OnCreate() override;
};

/// The start screen, which goes straight on to the rules and leaves its invitation to touch over them.
class Game05StartUI : public Component {
public:
    static inline Ref<Game05StartUI> Instance;
    Ref<Object> touchText;
    Ref<Animator> textAni;
    bool IsFirst = true;
    bool isScend = false;

    void Btn_StartGame();

    void OnCreate() override;
    void OnStart() override;
};

/// The rules, then the call to remember the panels; a touch goes from the one to the other and starts the game.
class Game05GameTip : public Component {
public:
    static constexpr float kRememberTipShown = 1, kRememberTipFade = 0.3f;

    static inline Ref<Game05GameTip> Instance;
    Ref<Object> gameTip;
    Ref<CanvasGroup> rememberTip;
    Ref<Animator> gameTipAni;
    int curUI = 0; ///< any other value ignores touches

    void showGameTip(bool isShow);
    void showRememberTip(bool isShow);
    void hideEnd();

    void OnCreate() override;
    void OnFrame() override;

private:
    TweenList tweens;
};

/// The game screen, which carries the countdown.
class Game05GameUI : public Component {
public:
    static inline Ref<Game05GameUI> Instance;
    Ref<Object> time;

    void showTime(bool isShow) { time->SetActive(isShow); }
    void startCountTime();
    void stopCountTime();
    void setTime(float timeValue);

    void OnCreate() override;
};

/// A pool of up to sixteen copies of one object.
class GlassPool : public Component {
public:
    Ref<Object> prefab;
    std::vector<Ref<Object>> listpool;
    int poolCount = 16;

    void push(Ref<Object> go);
    Ref<Object> pop();
    void removeList() { listpool.clear(); }
};

/// Holds a ball over a pane until the pane is to break.
class BrokeGlass : public Component {
public:
    Ref<Object> ball;

    void playEffect();
};

/// Blows apart the pieces of glass round the point where it hits something.
class BrokeBall : public Component, public ContactListener3D {
public:
    static constexpr float kRadius = 5, kForce = 10;

    void OnContactEnter(const Contact3D& contact) override;
};

} // namespace dawdle
