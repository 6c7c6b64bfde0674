#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "squid/common/level_base.h"

namespace dawdle {

/// Destroys the object it is on: the marble sets carry it.
class DestroyObj : public Component {
public:
    void DestroyThis();
};

/// The scoring ring's trigger: counts the marbles of each side that lie in it.
class GlassBaalCollider : public ZR::BaseBeHaviour, public ContactListener3D {
public:
    int enemy_score = 0;
    int player_score = 0;

    void OnTriggerEnter(const Contact3D& contact) override;
    void OnTriggerExit(const Contact3D& contact) override;
};

/// Marbles: five flicks towards the ring, and more of the player's marbles in it than the rival's wins.
class LevelFour : public ZR::BaseBeHaviour, public PartyGame {
public:
    static inline Ref<LevelFour> instance;

    static constexpr int kMarbles = 5;

    Asset<Picture> ball_used, ball_unuse;
    Vec3 last_mouse_pos{};
    Ref<Object> glass_ball;
    Ref<Object> select_ball;
    Ref<Object> game_camera;
    int ball_count = 0;
    Ref<Text> player_score, enemy_score;
    Ref<Animator> enemy_anim, player_anim;
    Ref<GlassBaalCollider> gbc;
    Map_level4 level_config;
    Ref<Object> ground;
    Ref<Object> m_Bt_StartGame;
    Ref<Object> m_Parent;
    float force_ratio = 0;
    Ref<Object> out_glass, in_glass;
    Ref<Object> pre_out_glass, pre_in_glass;
    Ref<Object> hand_tip;
    Ref<Object> thrown_ball; ///< the last marble thrown, which the tag `away` points to while it is out of the view
    Ref<Object> away;
    bool IsStartGame = false;
    bool pressed_ready = false; ///< the finger went down on a marble ready to throw
    int throws = 0;             ///< marbles thrown, for scripts

    /// The strength of a flick for a level's force ratio, and the impulse it gives; nothing when it is too weak.
    static float Strength(float pixels, float forceRatio);
    static std::optional<Vec3> ThrowImpulse(Vec2 press, Vec2 release, float forceRatio);

    void StartGame(int level, Result t_winAction, Result t_loseAciton);
    /// The menu and the run hand over a difficulty from 0: the level's ids run from 1.
    void StartParty(int difficulty, Result win, Result lose) override { StartGame(difficulty + 1, win, lose); }
    void onClickStartGameCB();
    void CreateGlassBall();
    void SetPlayerScore();
    void SetEnemyScore();
    Routine MoveCamera();
    void OnPlayerWin();
    void OnEnemyWin();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void ShowWhereTheMarbleLies();
    void ShowAtRandom(const Ref<Object>& set, int count);
    void SetIcon(int number, const Asset<Picture>& sprite);
    void CleanUp();
    std::vector<Ref<Image>> icons;
};

} // namespace dawdle
