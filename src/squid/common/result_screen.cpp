/*
 * Fills in the screen that follows a party game each time it is enabled: the win or fail panel, a
 * sound, words by language, a figure and the progress steps. All of it is chosen by `isWin` and
 * `level`, so both must be set before the object is activated. OnDisable takes down the figure and
 * its stage, and both buttons hide the screen as they lead back to the menu or into play.
 */
#include "squid/common/result_screen.h"

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/localization.h"
#include "shell/main_menu.h"
#include "squid/common/squid_content.h"

namespace dawdle {
namespace {

constexpr float kConfettiSeconds = 2;
constexpr float kFigureScale = 20;

void SoundButton() {
    MyAudios::Instance()->Reset();
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
}

} // namespace

void squicGame_jieSuanUI::OnEnable() {
    winPanel->SetActive(isWin);
    failPanel->SetActive(!isWin);
    caiDai->SetActive(isWin);
    if (isWin) Delay(allTweens, kConfettiSeconds, [this] { caiDai->SetActive(false); });
    MyAudios::Instance()->PlaySound(isWin ? winAudioClip : loseAudioClip);
    ShowByLanguage(cnObjs, enObjs);
    ShowFigure();
    ShowProgress();
}

// The reference is emptied as the figure goes, so nothing keeps hold of a destroyed object.
// Killing the tweens drops a confetti delay that is still waiting.
void squicGame_jieSuanUI::OnDisable() {
    Destroy(std::exchange(model, {}));
    showModelSpace->SetActive(false);
    allTweens.KillAll();
}

void squicGame_jieSuanUI::ShowFigure() {
    model = SquidContent::PlaceFigure(SquidContent::kPlayerFigure, showModelSpace->Find("ModelPar"), kFigureScale);
    if (model) {
        model->Get<Animator>()->animations = isWin ? animatorController_win : animatorController_lose;
        MyTool::SetObjAllChildsLayer(model, "ShowModels");
    }
    showModelSpace->SetActive(true);
}

void squicGame_jieSuanUI::ShowProgress() {
    // A win at step 3 lights greens 1 to 3; a loss there lights greens 1 and 2 and red 3.
    const int lastGreen = isWin ? level : level - 1;
    for (int step = 1; step <= kPartyLevels; ++step) {
        level_greens->Find(fmt::format("green_{}", step))->SetActive(step <= lastGreen);
        level_reds->Find(fmt::format("red_{}", step))->SetActive(step == level);
    }
    level_reds->SetActive(!isWin);
    level_greens->SetActive(true);
}

void squicGame_jieSuanUI::Btn_Home() {
    SoundButton();
    MyGameManager::instance->newUI_MainUI_1->object->SetActive(true);
    object->SetActive(false);
}

void squicGame_jieSuanUI::Btn_ContinueOrRestart() {
    SoundButton();
    // Hidden first, so that a game which fails as it starts can show this screen again.
    object->SetActive(false);
    MyGameManager::instance->newUI_MainUI_1->ContinueYouYuGame();
}

REGISTER_DERIVED(squicGame_jieSuanUI, PartyResultScreen, showModelSpace, model, cnObjs, enObjs, winPanel, failPanel,
                 level_greens, level_reds, caiDai, animatorController_win, animatorController_lose, winAudioClip,
                 loseAudioClip, Btn_Home, Btn_ContinueOrRestart);

} // namespace dawdle
