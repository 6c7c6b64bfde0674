// The main menu's other half: from a tapped tile to a running game, and from a party game to its result.
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "publisher/analytics.h"
#include "shell/audios.h"
#include "shell/game_overlay.h"
#include "shell/launch.h"
#include "shell/main_menu.h"
#include "shell/project_start.h"

namespace dawdle {
namespace {

// In the direct-enter test mode an object in the scene is preferred, even an inactive one;
// otherwise the template comes from the resources.
Ref<Object> BuiltInTemplate(const std::string& templateName) {
    if (MyGameManager::isTest_DirectEnterSmallGame_YouYu) {
        // A game being worked on can be put into the scene, in place of its template.
        const auto inScene = FindObject("TestYouYuGame/TestHideObjPar/" + templateName, Inactive::Include);
        if (inScene) return inScene;
    }
    return Resources::Template(GameResource(templateName));
}

void ShowLoadingScreen(bool shown) {
    ProjectStart::Instance->projectLoadingUI->SetActive(shown);
}

// Accepts null, which the lookups by name may give, and then yields an empty title for the
// analytics.
std::string_view TitleOf(const PartyGameInfo* party) {
    return party ? party->title : "";
}

} // namespace

// Everything past the sound waits in the callback handed to UnlockThen. The callback holds the
// button's name instead of its object, because the object may be gone by then: the openers destroy
// their temporary tile right after opening it.
void newUI_mainUI::EnterGame(Ref<Object> btnObj) {
    MyAudios::Instance()->PlayBtnSound();
    const auto manager = MyGameManager::GetMyGameManager();
    manager->UnlockThen(btnObj->name, this, [this, manager, button = btnObj->name] {
        manager->CheckCurGameOnBtn(button);
        MyGameManager::SmallGameReport(button);
        NqGameAnalytics::EventWithName(MyGameManager::GetRealGameName(button) + "_选择卡片");
        // The shooter is a scene of its own, not a template, so it bypasses the launcher and
        // leaves lastGameTemplateName as it was.
        if (button == MyGameManager::kShooterButton) {
            Scenes::Load(MyGameManager::kShooterScene);
            return;
        }
        ReflashUI();
        loadAndEnterGame(MyGameManager::GetTemplateName(button));
    });
}

void newUI_mainUI::LaunchTestGame() {
    static const std::map<TestYouYuGame, std::string> kTemplates{
        {TestYouYuGame::木头人, "squid_enterGame_muTouRen"}, {TestYouYuGame::画饼, "squid_enterGame_tangBing"},
        {TestYouYuGame::玻璃桥, "squid_enterGame_boLiQiao"}, {TestYouYuGame::酷跑, "squid_enterGame_kuPao"},
        {TestYouYuGame::拔河, "squid_enterGame_baHe"},
    };
    const auto found = kTemplates.find(MyGameManager::testDirEnterYouYuGameName);
    loadAndEnterGame(found == kTemplates.end() ? "" : found->second);
}

void newUI_mainUI::loadAndEnterGame(std::string templateName) {
    // Recorded before loading, so ContinueYouYuGame retries this game even if the load fails.
    lastGameTemplateName = templateName;
    if (MyGameManager::loadAssestMode == LoadAssestMode::LoadByAssestBundle) {
        EnterFromBundle(templateName);
    } else {
        Enter(BuiltInTemplate(templateName), templateName);
    }
}

void newUI_mainUI::EnterFromBundle(const std::string& templateName) {
    const std::string bundleName(AssestBundleManager::BundleNameOf(templateName));
    // A bundle already in memory needs no loading screen. Once shown, it is taken down by Enter or
    // by the failure branch below.
    if (!AssestBundleManager::Loaded(bundleName)) ShowLoadingScreen(true);
    const auto enter = [menu = Ref<newUI_mainUI>(this), bundleName, templateName](AssestBundleManager::Handle bundle) {
        if (bundle) return menu->Enter(bundle->Template(templateName), templateName);
        Log::Error("ab: {} == null", bundleName);
        ShowLoadingScreen(false);
        // The menu may be hidden at this point, as when a game is relaunched from its result, so a
        // failed load has to bring it back.
        menu->object->SetActive(true);
    };
    ProjectStart::Instance->assestBundleManager->loadSmallGameBundle(bundleName, enter);
}

// Replaces the running game with a copy of `original`. The old game goes first, and a null
// template ends back at the menu with no game running. The menu is hidden only after the launch,
// and the overlay is shown only once its party fields are set.
void newUI_mainUI::Enter(Ref<Object> original, const std::string& templateName) {
    ShowLoadingScreen(false);
    // Two fingers can tap two tiles at once, and a toy can ask to start over.
    gameUIObj->SetActive(false);
    DestroyNow(game);
    if (!original) {
        Log::Error("There is no game named '{}'", templateName);
        object->SetActive(true);
        return;
    }
    game = LaunchGame(original, templateName);
    object->SetActive(false);

    const PartyGameInfo* party = PartyGameInfo::ByTemplate(templateName);
    const auto overlay = gameUIObj->Get<newUI_gameUI>();
    // Written only for party games, so after another kind of game it still names the last party
    // game.
    if (party) overlay->squicGameName = templateName;
    overlay->squicGame_gameUI_obj->SetActive(party != nullptr);
    gameUIObj->SetActive(true);
    // Other games need no difficulty and no win or lose callbacks.
    if (!party) return;

    curSquicGameName = party->name;
    // Kept for the callbacks: a win counts up from this value and a loss reports it.
    curSquicGameDiff = party->Difficulty();
    if (const auto starter = game->Get<PartyGame>()) {
        const Ref<newUI_mainUI> menu = this;
        starter->StartParty(
            curSquicGameDiff, [menu](int gold) { menu->onSmallGameWinCB(gold); },
            [menu](int gold) { menu->onSmallGameLoseCB(gold); });
    }
    Log::Info("(0-5)当前游戏难度:{}", curSquicGameDiff);
}

// Difficulties count from 0 and levels from 1. Winning at difficulty 2, if it is not the last,
// reports level 3, stores difficulty 3 and shows level 4. Winning the last one reports
// kPartyLevels, then wraps to 0, so the result shows level 1. The increment must precede the wrap,
// or the last level would be reported wrongly.
void newUI_mainUI::onSmallGameWinCB(int) {
    const PartyGameInfo* party = PartyGameInfo::ByName(curSquicGameName);
    NqGameAnalytics::GameWin(++curSquicGameDiff, TitleOf(party));
    if (curSquicGameDiff >= kPartyLevels) curSquicGameDiff = 0;
    if (party) party->StoreDifficulty(curSquicGameDiff);
    ShowResult(curSquicGameDiff + 1, true);
}

void newUI_mainUI::onSmallGameLoseCB(int) {
    const PartyGameInfo* party = PartyGameInfo::ByName(curSquicGameName);
    const auto reviveScreen = MyGameManager::GetMyGameManager()->squicGame_FuHuoUI_1;
    // Without a known, revivable party game and a revival screen, the loss is final at once.
    if (!party || !party->revivable || !reviveScreen) {
        ToGameFailCB();
    } else if (!MyGameManager::isTestCharacetrMode) {
        reviveScreen->object->SetActive(true);
    }
}

void newUI_mainUI::ToGameFailCB() {
    const PartyGameInfo* party = PartyGameInfo::ByName(curSquicGameName);
    // Analytics get the level that was played, while the result screen gets the stored one; with
    // no known party game the stored difficulty counts as 0, which shows level 1.
    NqGameAnalytics::GameFail(curSquicGameDiff + 1, TitleOf(party));
    ShowResult((party ? party->StoredDifficulty() : 0) + 1, false);
}

// Hides the overlay but leaves the game object alive; Enter destroys it at the next launch. Level
// and outcome are set before the screen is activated, so they are in place when it appears.
// Without a result screen the player returns to the menu.
void newUI_mainUI::ShowResult(int level, bool won) {
    gameUIObj->SetActive(false);
    const auto screen = MyGameManager::GetMyGameManager()->SquicGame_JieSuanUI_1;
    if (!screen) return object->SetActive(true);
    screen->level = level;
    screen->isWin = won;
    screen->object->SetActive(true);
}

} // namespace dawdle
