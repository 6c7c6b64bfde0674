#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/openers.h"
#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/game_manager.h"
#include "squid/common/level_base.h"

namespace dawdle {

/// The levels of a run, in order: red light, sugar cake, tug of war, marbles, glass bridge, runner.
enum class SquidGameTypeEnum { level_01, level_02, level_03, level_04, level_05, level_06 };

namespace ZR {

/// What is saved of a run.
struct SaveData {
    int m_GameDifficulty = 0;
    int m_GameProessIndex = 0;
    int m_PlayerHaveGoldCount = 0;
    bool m_IsReadlyUseFreeTimesUI = true;

    /// A text that is no such record gives a fresh one.
    static SaveData FromJson(std::string_view text);
    std::string ToJson() const;
    bool operator==(const SaveData&) const = default;
};

/// One step of the run's progress row, with a child for each state.
class ProessItemCtrl : public Component {
public:
    enum State { kCurrent = 0, kDone = 1, kGoal = 3, kToCome = 4 };

    void onSetProessItemState(int t_state);
};

} // namespace ZR

/// For scripts and `--open`: a way from the menu to one of the run's pieces alone, outside a run, since no tile leads
/// to them. `start` hands the piece that is entered its stage and a way home; the piece is the box's running game
/// meanwhile.
Opener RunPieceOpener(std::string_view templateName,
                      std::function<void(Ref<Object> piece, PartyGame::Result home)> start);

/// Keeps the run of six levels: how far it has come, its difficulty and its gold.
class SquidGameController : public ZR::BaseBeHaviour {
public:
    static constexpr int m_TotalGameCount = 6;
    static constexpr int m_TotalGameDifficulty = 6;

    int m_CurrentTotalGoldCount = 0;
    int m_CurrentGameDifficulty = 0;
    int m_CurrentGameProessIndex = 0;
    int m_CurrentRoundGoldCount = 0;       ///< gold already counted for this pass
    bool m_IsReadlyUseFreeTimesUI = false; ///< the free start
    int TestRotio = -1;                    ///< unless -1, the level to start at
    TestYouYuGame selectYouYuGame = TestYouYuGame::正常模式;
    bool playsLevels = false; ///< in the run's own scene; the display alone keeps the record and plays nothing

    /// Empty outside a run, as in the menu's single games.
    static Ref<SquidGameController> Instance() { return instance; }

    void onSetComnonUIState(bool isShow, bool isonlyshowgold);
    void onSetIsUseFreeTimes();
    void onUpdateGoldCount(bool isAniamtion);
    void onUpdateRound();
    void onUpdateProessData();
    /// A level of the pass has ended.
    void onCurrentGameOverFunc();
    /// The account is settled: on to the next pass, one step harder.
    void CompletePass(int rewardGold);
    void onSaveData();
    Vec3 onGetGoldPointVec() const { return m_goldParentPoint->Position(); }
    void onClickQuitSquidCB();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// Makes the level of the current progress index and hands it the difficulty and the run's results. A level
    /// that the box does not have is passed over, and a finished pass goes on to its account.
    void StartLevel(int difficulty, std::function<void()> onSetUp);
    void OnLevelWon(int gold);
    void OnLevelLost();
    /// After a level's result: a screen whose way on is `again` and whose way home leaves the run.
    void ShowResult(std::string_view screen, std::function<void()> again);
    /// On from a won level to the next one, or to the account after the last.
    void PlayOn();
    /// The account screen with the pass's gold, then the card throw that multiplies it.
    void SettleAccount(std::function<void(int rewardGold)> onSettled);
    void StartCurrentLevel();
    void ShowGold();

    static inline Ref<SquidGameController> instance;
    ZR::SaveData m_CurrentSaveData;
    int m_CurrentShowTotalGoldCount = 0;
    int m_CurrentSigleGold = 0; ///< the count-up's step in each frame
    bool m_IsStartGoldAnimation = false;
    Ref<Object> m_UIObj, m_logoobj, m_Btn_QuitSquid, m_goldParentPoint;
    Ref<Text> m_RoundText, m_CurrentGoldCount;
    Ref<UiRect> m_LineIamge, m_proessParent;
    std::vector<Ref<ZR::ProessItemCtrl>> m_ProessCtrlList;
    Ref<Object> m_CurrentLevel;
};

} // namespace dawdle
