/*
 * Plays a run as repeated passes over six levels, each pass one difficulty step above the last.
 * StartLevel launches the level at the progress index and hands it callbacks for a win and a loss;
 * a result screen then leads to PlayOn or to the same level again. After the last level,
 * SettleAccount shows the account and the card throw, and CompletePass books the reward, resets
 * the pass and starts the next. The progress index steers all of this: below six it names a level,
 * and at six the pass is waiting to be settled.
 */
#include "squid/common/run.h"

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/openers.h"
#include "engine/device/settings.h"
#include "engine/game_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "shell/box.h"
#include "shell/game_overlay.h"
#include "shell/launch.h"
#include "shell/main_menu.h"
#include "shell/party_games.h"
#include "squid/card_throw/card_throw.h"
#include "squid/common/run_screens.h"
#include "squid/common/squid_content.h"
#include "squid/common/words.h"

namespace dawdle {
namespace {

constexpr std::string_view kSaveKey = "savekey";
constexpr std::string_view kRunScene = "SquidRun";
constexpr std::string_view kAccountTemplate = "squid/common/run/account";
constexpr std::string_view kRewardTemplate = "squid_level_07";
constexpr std::string_view kWinTemplate = "squid/common/run/win";
constexpr std::string_view kFailTemplate = "squid/common/run/fail";

struct RunLevel {
    std::string_view folder, name;
};

/// The run's levels by `SquidGameTypeEnum`: the menu's games, and those played only in a run.
constexpr std::array<RunLevel, SquidGameController::m_TotalGameCount> kLevels{{
    {"Games", "squid_enterGame_muTouRen"},
    {"Games", "squid_enterGame_tangBing"},
    {"Games", "squid_enterGame_baHe"},
    {"Run", "squid_level_04"},
    {"Games", "squid_enterGame_boLiQiao"},
    {"Run", "squid_level_06"},
}};
constexpr int kGoldStep = 2;
constexpr float kLineDelay = 0.1f;
constexpr float kLineInset = 60;
/// The progress index for each `TestYouYuGame`.
constexpr std::array kStartIndices{-1, 3, 0, 1, 4, 5, 2};

} // namespace

// A missing key keeps the default of its field, while text that does not parse, or a value of the
// wrong type, throws and gives a wholly fresh record. The keys must match those in ToJson, or
// saved progress reads as defaults.
ZR::SaveData ZR::SaveData::FromJson(std::string_view text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        SaveData data;
        data.m_GameDifficulty = json.value("m_GameDifficulty", data.m_GameDifficulty);
        data.m_GameProessIndex = json.value("m_GameProessIndex", data.m_GameProessIndex);
        data.m_PlayerHaveGoldCount = json.value("m_PlayerHaveGoldCount", data.m_PlayerHaveGoldCount);
        data.m_IsReadlyUseFreeTimesUI = json.value("m_IsReadlyUseFreeTimesUI", data.m_IsReadlyUseFreeTimesUI);
        return data;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::string ZR::SaveData::ToJson() const {
    const nlohmann::ordered_json json{
        {"m_GameDifficulty", m_GameDifficulty},
        {"m_GameProessIndex", m_GameProessIndex},
        {"m_PlayerHaveGoldCount", m_PlayerHaveGoldCount},
        {"m_IsReadlyUseFreeTimesUI", m_IsReadlyUseFreeTimesUI},
    };
    return json.dump();
}

Opener RunPieceOpener(std::string_view templateName,
                      std::function<void(Ref<Object> piece, PartyGame::Result home)> start) {
    // Copied into a string because the opener's functions outlive this call, and the view's text
    // might not.
    const std::string name(templateName);
    return Opener([name] { return std::vector<std::string>{name}; },
                  [name, start](const std::string&) {
                      if (!TryOpen("menu")) return false;
                      const auto manager = MyGameManager::instance;
                      manager->newUI_MainUI_1->Enter(SquidContent::Template("Run", name), name);
                      if (const auto piece = newUI_mainUI::game) {
                          start(piece, [manager](int) {
                              // The manager may have gone by the time the piece ends, so the
                              // reference is tested again here.
                              if (manager) manager->newUI_GameUI_1->Btn_Home();
                          });
                      }
                      return true;
                  });
}

void ZR::ProessItemCtrl::onSetProessItemState(int t_state) {
    // The state is the index of the child to show: kGoal, which is 3, leaves only the fourth child
    // active. Reordering the children in the template would therefore change what each state looks
    // like.
    for (int index = 0; index < object->ChildCount(); ++index) object->Child(index)->SetActive(index == t_state);
    if (const auto layout = object->Get<HorizontalLayout>()) layout->Arrange();
}

void SquidGameController::OnCreate() {
    // The choice is an index into the table of starting levels: value 1 gives progress index 3,
    // the marbles, and value 0 gives -1, which leaves the saved progress in force. A value outside
    // the table leaves TestRotio as it was set.
    const auto choice = static_cast<std::size_t>(selectYouYuGame);
    if (choice < kStartIndices.size()) TestRotio = kStartIndices[choice];
    instance = this;
    // The run's words follow the box, as its levels' do.
    FontLibraryController::onInitFontLibrary(FontLibraryController::BoxLanguage());

    m_UIObj = FindObject("Canvas/UI", Inactive::Include);
    m_RoundText = m_UIObj->Find("Round")->Get<Text>();
    m_goldParentPoint = m_UIObj->Find("goldparent");
    m_CurrentGoldCount = m_goldParentPoint->Find("count")->Get<Text>();
    m_LineIamge = m_UIObj->Find("line")->Get<UiRect>();
    m_logoobj = m_UIObj->Find("logo");
    m_Btn_QuitSquid = m_UIObj->Find("QuitSquid");
    m_Btn_QuitSquid->Get<Button>()->onClick.Subscribe(this, [this] { onClickQuitSquidCB(); });

    const auto row = m_UIObj->Find("proess");
    m_proessParent = row->Get<UiRect>();
    const auto firstItem = row->Find("proessitem")->Get<ZR::ProessItemCtrl>();
    m_ProessCtrlList = {firstItem};
    // The first item plus six copies makes seven: one for each level and a last one for the goal.
    for (int copy = 0; copy < m_TotalGameCount; ++copy) m_ProessCtrlList.push_back(Instantiate(firstItem, row));
    if (const auto layout = row->Get<HorizontalLayout>()) layout->Arrange();
}

void SquidGameController::OnStart() {
    m_CurrentSaveData = ZR::SaveData::FromJson(Settings::GetString(kSaveKey));
    m_CurrentGameDifficulty = m_CurrentSaveData.m_GameDifficulty;
    // A test level replaces only the saved progress; difficulty, gold and the free throw still
    // come from the record.
    m_CurrentGameProessIndex = TestRotio != -1 ? TestRotio : m_CurrentSaveData.m_GameProessIndex;
    m_CurrentTotalGoldCount = m_CurrentSaveData.m_PlayerHaveGoldCount;
    m_IsReadlyUseFreeTimesUI = m_CurrentSaveData.m_IsReadlyUseFreeTimesUI;
    onUpdateProessData();
    onUpdateRound();
    onUpdateGoldCount(false);
    StartCurrentLevel();
}

void SquidGameController::StartCurrentLevel() {
    StartLevel(m_CurrentGameDifficulty, [this] { onUpdateProessData(); });
}

// `onSetUp` runs once a level has really been launched. It is handed on past levels that are
// skipped, and is not called when the pass goes to its account instead.
void SquidGameController::StartLevel(int difficulty, std::function<void()> onSetUp) {
    if (!playsLevels) return;
    // A record saved at the free throw holds the finished pass's index, so a run left there settles it on return.
    m_CurrentGameProessIndex = std::max(m_CurrentGameProessIndex, 0);
    if (m_CurrentGameProessIndex >= m_TotalGameCount) {
        return SettleAccount([this](int rewardGold) { CompletePass(rewardGold); });
    }
    const RunLevel& level = kLevels[m_CurrentGameProessIndex];
    const auto original = SquidContent::Template(level.folder, level.name);
    if (!original || !original->Get<PartyGame>()) {
        Log::Warning("The run has no level {} yet and goes on without it", level.name);
        onCurrentGameOverFunc();
        // When the skipped level was the last, onCurrentGameOverFunc has already opened the
        // account. Going on without this test would open a second one.
        if (m_CurrentGameProessIndex < m_TotalGameCount) StartLevel(difficulty, std::move(onSetUp));
        return;
    }
    m_CurrentLevel = LaunchGame(original, level.name);
    // The level's callbacks hold a reference instead of `this`, so a result that arrives after the
    // run has been destroyed is ignored.
    const Ref<SquidGameController> run = this;
    m_CurrentLevel->Get<PartyGame>()->StartParty(
        difficulty,
        [run](int gold) {
            if (run) run->OnLevelWon(gold);
        },
        [run](int) {
            if (run) run->OnLevelLost();
        });
    if (onSetUp) onSetUp();
}

void SquidGameController::OnLevelWon(int gold) {
    // The pass's gold is owned at once; the card throw at its end multiplies what it has brought.
    m_CurrentRoundGoldCount += gold;
    m_CurrentTotalGoldCount += gold;
    onSetComnonUIState(true, true);
    onUpdateGoldCount(true);
    ShowResult(kWinTemplate, [this] { PlayOn(); });
}

void SquidGameController::OnLevelLost() {
    // A lost level is played again, at the same place of the pass.
    ShowResult(kFailTemplate, [this] {
        // The old level is removed at once, so that it is gone before its replacement is launched.
        DestroyNow(m_CurrentLevel);
        StartCurrentLevel();
    });
}

void SquidGameController::ShowResult(std::string_view screen, std::function<void()> again) {
    const auto shown = Instantiate(Resources::Template(screen))->Get<RunResultScreen>();
    shown->onAgain = std::move(again);
    shown->onHome = [this] { onClickQuitSquidCB(); };
}

void SquidGameController::PlayOn() {
    DestroyNow(m_CurrentLevel);
    onCurrentGameOverFunc();
    // At six the account is already on the screen, and starting a level here would settle the pass
    // twice.
    if (m_CurrentGameProessIndex < m_TotalGameCount) StartCurrentLevel();
}

void SquidGameController::OnFrame() {
    if (!m_IsStartGoldAnimation || m_CurrentShowTotalGoldCount > m_CurrentTotalGoldCount) return;
    // The shown number climbs by two in each frame, and the minimum stops it at the total: from
    // 100 to 105 it shows 102, 104 and 105, and the animation ends with the last of these.
    m_CurrentShowTotalGoldCount = std::min(m_CurrentShowTotalGoldCount + m_CurrentSigleGold, m_CurrentTotalGoldCount);
    m_IsStartGoldAnimation = m_CurrentShowTotalGoldCount < m_CurrentTotalGoldCount;
    ShowGold();
}

void SquidGameController::ShowGold() {
    m_CurrentGoldCount->SetText(std::to_string(m_CurrentShowTotalGoldCount));
}

void SquidGameController::onUpdateGoldCount(bool isAniamtion) {
    if (isAniamtion) {
        m_CurrentSigleGold = kGoldStep;
        // Only sets the count-up going; the number on the screen changes in OnFrame. The other
        // branch jumps straight to the total.
        m_IsStartGoldAnimation = true;
    } else {
        m_CurrentShowTotalGoldCount = m_CurrentTotalGoldCount;
    }
    ShowGold();
}

void SquidGameController::onSetComnonUIState(bool isShow, bool isonlyshowgold) {
    m_UIObj->SetActive(isShow);
    if (!isShow) return;
    // The gold display is left out of this list, so it shows whenever the whole UI does. Hiding
    // the UI leaves the parts' own states untouched.
    for (const auto& part :
         {m_RoundText->object, m_LineIamge->object, m_proessParent->object, m_logoobj, m_Btn_QuitSquid}) {
        part->SetActive(!isonlyshowgold);
    }
}

void SquidGameController::onSetIsUseFreeTimes() {
    // The free throw is the run's once: later passes offer the choice of taking the gold as it is.
    m_IsReadlyUseFreeTimesUI = false;
    onSaveData();
}

void SquidGameController::onUpdateRound() {
    // Difficulty counts from 0, but the label counts from 1.
    m_RoundText->SetText(FontLibraryController::LevelLabel(m_CurrentGameDifficulty + 1));
}

void SquidGameController::onUpdateProessData() {
    using Item = ZR::ProessItemCtrl;
    for (int index = 0; index < std::ssize(m_ProessCtrlList); ++index) {
        Item::State state = index < m_CurrentGameProessIndex ? Item::kDone : Item::kToCome;
        if (index == m_CurrentGameProessIndex) state = Item::kCurrent;
        // With progress at 2, items 0 and 1 are done, 2 is current, 3 to 5 are to come and 6 is
        // the goal. This test stands last so that the goal keeps its look even when progress has
        // reached 6.
        if (index == m_TotalGameCount) state = Item::kGoal;
        m_ProessCtrlList[index]->onSetProessItemState(state);
    }
    // The row's width is read when the delay ends, not now, after the items have changed. A row
    // 660 wide gives a line of 600; the line's height is kept.
    Delay(this, kLineDelay,
          [this] { m_LineIamge->SetSize({m_proessParent->Size().x - kLineInset, m_LineIamge->Size().y}); });
}

// Moves progress on by one: from 4 it goes to 5 and redraws the row, from 5 it goes to 6 and opens
// the account. It does not start the next level, so callers do that themselves after checking that
// the index is still below six.
void SquidGameController::onCurrentGameOverFunc() {
    if (++m_CurrentGameProessIndex < m_TotalGameCount) return onUpdateProessData();
    SettleAccount([this](int rewardGold) { CompletePass(rewardGold); });
}

void SquidGameController::SettleAccount(std::function<void(int rewardGold)> onSettled) {
    const auto account = Instantiate(Resources::Template(kAccountTemplate))->Get<ResultAccountController>();
    // Runs when the player leaves the account screen. Without a card throw template, the pass
    // settles at the gold it has already brought, and CompletePass then has nothing to add.
    const auto throwCards = [this, onSettled = std::move(onSettled)] {
        const auto cards = SquidContent::Template("Run", kRewardTemplate);
        if (!cards) return onSettled(m_CurrentRoundGoldCount);
        onSetComnonUIState(true, true);
        Instantiate(cards)->Get<Level_07_Controller>()->onStartGame(m_IsReadlyUseFreeTimesUI, m_CurrentRoundGoldCount,
                                                                    onSettled);
    };
    account->onInitResultAccountData(m_CurrentGameDifficulty + 1, m_CurrentRoundGoldCount, throwCards);
}

void SquidGameController::CompletePass(int rewardGold) {
    // The pass's gold joined the total as each level was won, so only the difference is added
    // here. A pass of 40 gold that the cards turn into 120 adds 80.
    if (const int owed = std::abs(rewardGold - m_CurrentRoundGoldCount); owed > 0) {
        m_CurrentTotalGoldCount += owed;
        onUpdateGoldCount(false);
    }
    // These resets must come before StartCurrentLevel, which would find the index still at six and
    // settle the pass again. Saving comes last, so the record holds the new difficulty and the
    // reward.
    m_CurrentGameProessIndex = 0;
    m_CurrentRoundGoldCount = 0;
    ++m_CurrentGameDifficulty;
    StartCurrentLevel();
    onUpdateRound();
    onSaveData();
}

void SquidGameController::onSaveData() {
    // The values are matched to SaveData's fields by position. Three of them are integers, so a
    // changed order would still compile and would mix up the record.
    m_CurrentSaveData = {m_CurrentGameDifficulty, m_CurrentGameProessIndex, m_CurrentTotalGoldCount,
                         m_IsReadlyUseFreeTimesUI};
    Settings::SetString(kSaveKey, m_CurrentSaveData.ToJson());
    Settings::Save();
}

void SquidGameController::onClickQuitSquidCB() {
    Scenes::Load(Box::curMainSceneName());
}

namespace {

/// No tile of the box leads to the run: it is its own scene, entered from the box (for scripts and for `--open`) with
/// the box's services kept, and left by its quit button.
const Opener run([] { return std::vector<std::string>{"squid_run"}; },
                 [](const std::string&) {
                     // Succeeds only when the run's scene is current and no load is under way.
                     // Otherwise it starts the load at most once and returns false, so success is
                     // reported by a later call.
                     if (Scenes::Current() == kRunScene && !Scenes::Busy()) return true;
                     if (Scenes::Busy() || !TryOpen("menu")) return false;
                     Scenes::Load(kRunScene);
                     return false;
                 });

} // namespace

REGISTER_COMPONENT(ZR::ProessItemCtrl, onSetProessItemState);
REGISTER_DERIVED(SquidGameController, ZR::BaseBeHaviour, m_CurrentTotalGoldCount, m_CurrentGameDifficulty,
                 m_CurrentGameProessIndex, m_CurrentRoundGoldCount, m_IsReadlyUseFreeTimesUI, TestRotio,
                 selectYouYuGame, playsLevels, onUpdateGoldCount, onCurrentGameOverFunc, onClickQuitSquidCB);

} // namespace dawdle
