#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_kit.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "squid/common/level_base.h"

namespace dawdle {

/// Copies of one kind of course item, kept for use again.
class pool : public Component {
public:
    static constexpr int poolCount = 10;

    Ref<Object> goPrefabs; ///< what is copied
    std::vector<Ref<Object>> listpool;

    /// A waiting item, or a new copy.
    Ref<Object> pop();
    /// Keeps the item for later, or destroys it when enough wait.
    void push(Ref<Object> go);
    void removeList() { listpool.clear(); }
};

/// Flashes its light now and then, as lightning does.
class LightControl : public Component {
public:
    bool isStartLight = false;
    bool isLighting = false; ///< a flash and the pause after it are under way

    static Ref<LightControl> Instance() { return instance; }

    void startLight();
    void stopLight() { isStartLight = false; }
    void nextLight();
    void jgTimeEnd();

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<LightControl> instance;
    Ref<Light> light;
    Tween cycle;
};

/// A wall of pieces that can blink twice and vanish.
class Wall : public Component {
public:
    void playDisappear();

    void OnCreate() override;

private:
    std::vector<Ref<MeshRenderer>> materials; ///< the pieces, whose colour's alpha fades
};

/// The runner with a boss: down a road of items that change the runner's health, and at its end a fight that only
/// a healthy enough runner can start.
class RunningMan : public ZR::BaseBeHaviour, public PartyGame {
public:
    static constexpr int itemJG = 4; ///< between lanes
    static constexpr int kItemKinds = 5;

    // The stage's settings, which the fighters and the screens read.
    static inline int curStageIndex = 6;
    static inline float moveSpeed = 1;
    static inline int initHp = 100;
    static inline int minGold = 250, maxGold = 350;
    static inline int minHealth = 20; ///< needed at the boss
    static inline int playerDamage = 10, bossDamage = 10;
    static inline float bossAttactMinJG = 1, bossAttactMaxJG = 1;
    static inline int bossMaxHp = 100;

    Ref<Object> mainCamera, fightCamera, endCamera;
    Ref<Object> m_Player, m_win_Player, m_Boss, end_Pos;
    Ref<Object> item1, item2, item3, item4, item5;
    Ref<Object> itemNode;
    std::vector<Ref<Object>> item1list, item2list, item3list, item4list, item5list;
    bool isFighting = false;

    static Ref<RunningMan> Instance() { return instance; }

    /// The stage is 1 to 6; a later one plays the last.
    void initGameData(int t_diff, Result t_winAction, Result t_loseAciton);
    /// In the run of levels: the difficulty from 0.
    void StartParty(int difficulty, Result win, Result lose) override {
        initGameData(difficulty + 1, std::move(win), std::move(lose));
    }
    /// Lays out the course from the lines of the stage's column.
    void initItem(const std::vector<std::string>& lines);
    /// 0 the running camera, 1 the fight's, 2 the end's.
    void changeCamera(int type);
    void startShowFightFront();
    void playerMoveEnd();
    void BossMoveEnd();
    void cameraMoveEnd() {}
    bool getIsFighting() const { return isFighting; }
    void stopFighting() { isFighting = false; }
    void startFighting() { isFighting = true; }
    /// The change of health of an item of that kind, 1 to 5.
    int getItemHp(int itemType) const;
    void playerLastAttack();
    void endTurnCamera();
    void showGameSuccess();
    void showGameFail();
    void onGoResultCB(bool iswin);
    void playBossAttack();
    void playBossDead();
    void playGameEndAni(bool isWin);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Object> PlaceItem(int kind, std::optional<int> lane, int line);
    std::vector<Ref<Object>>& ListOf(int kind);
    Ref<Object> ItemOf(int kind) const;

    static inline Ref<RunningMan> instance;
    std::vector<Map_level6> m_Map_level6_List;
    std::vector<Map_level6_obstacle> m_Map_level6_obstacle_List;
    std::vector<Config_runlevel> m_Config_runlevel_List;
    bool m_ResultPending = false;
};

} // namespace dawdle
