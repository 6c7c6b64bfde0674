#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/party_games.h"
#include "squid/common/revive_screen.h"

namespace dawdle {

class kuPao_player;

/// A racer that enters a control zone for the first time stops drifting and steers again a moment later.
template <class Racer>
void GiveControlBackOnce(Racer& racer, bool& used) {
    constexpr float kControlBackDelay = 0.1f;
    if (std::exchange(used, true)) return;
    Delay(racer.allTweens, kControlBackDelay, [&racer] {
        racer.rb->velocity = kZero;
        racer.canControl = true;
    });
}

/// The obstacle race: the player's runner crosses a moving course beside computer racers and must touch the finish
/// before the clock runs out. A death with more than three seconds left may be revived.
class kuPao_SumControl : public Component, public PartyGame, public RevivableGame {
public:
    static constexpr int kMapCount = 3;
    static constexpr float kTooLateToRevive = 3; ///< seconds left on the clock

    /// The course of one difficulty.
    struct Course {
        float seconds = 50;
        int sections = 1;
    };

    int curDiff = 0;
    float sumTime = 50;
    float remainTime = 50;
    Ref<Object> kuPao_startUI, kuPao_gameUI;
    Ref<Text> remainText;
    bool isGameing = false; ///< the clock and the steering run
    TweenList allTweens;
    bool isChecingStartTouchState = false;
    std::vector<Ref<Object>> maps; ///< map n is element n - 1; each holds "Level_1" to "Level_3"
    /// The map of the next race, 1 to 3: each race takes the next, for as long as the app runs.
    static inline int curMap = 1;
    int curruntMap = 1;
    Ref<kuPao_player> kuPao_Player_1;
    Ref<Object> fuHuoPoint; ///< where a revival puts the runner
    std::vector<Ref<Object>> fuHuoPoints_fall;
    std::vector<Ref<Object>> fuHuoPoints_map1, fuHuoPoints_map2, fuHuoPoints_map3;
    std::vector<Ref<Object>> ais;
    std::vector<Ref<Object>> aiPrefabs; ///< the computer racers' figures

    /// Minutes and seconds, as "01:16".
    static std::string ClockText(float seconds);
    static Course CourseOf(int difficulty);

    // The launcher hands over the difficulty and its callbacks here, as for every party game, in place of the race
    // reading the stored difficulty and calling the menu itself.
    void StartParty(int difficulty, Result win, Result lose) override;
    void FuHuo() override;

    void setHardLevel();
    void SetAis();
    void CheckStartGame();
    void CheckGaming();
    void ShowClock();
    /// The revive points along the map of this race.
    const std::vector<Ref<Object>>& MapRevivePoints() const;

    // The three ends of a race, as the menu knows them.
    void ToGameFailCB();
    void onSmallGameLoseCB();
    void onSmallGameWinCB();

    void OnCreate() override;
    void OnFrame() override;

private:
    void LetAisRun();

    Result winCallback, loseCallback;
};

/// Keeps the camera where it stood from the runner, without turning it.
class kuPao_camFollow : public Component {
public:
    Ref<Object> playerTrans;
    Vec3 offset{0};

    void OnCreate() override;
    void OnLateFrame() override;
};

} // namespace dawdle
